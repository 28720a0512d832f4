/*
 * Loads the PSets of the results database into one map per row and answers the view from those
 * maps, so no query stays open once setupData() returns. setupData() fills the maps under the key
 * strings below; data() and setData() look values up under the same keys, and getRowData() hands
 * whole maps to callers, who depend on that spelling. A check state lives in its map alone and is
 * not written to the database. Rows are found by position, so an index is meaningful only until
 * the next reload.
 */
#include "resultmodels/SelectionPsetListModel.h"

#include "database/Datas.h"
#include "database/SqlQueryHelpers.h"
#include "resultmodels/StoredGuid.h"
#include "settings/Settings.h"
#include "widgets/SharedIcons.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QIcon>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace {
const char* const kSelectionPsetListModelUnit = "SelectionPsetListModel";

// The PSets by the two halves of their GUID (the key of the table), in the table's order.
const QString kSelectionPsetListModelSelect = QStringLiteral(
    "SELECT Pset_GUIDFirstPart, Pset_GUIDSecondPart, Pset_version, Pset_name, Pset_date FROM PsetInfo_table");

const QString kSelectionPsetListModelGuid = QStringLiteral("GUID");
const QString kSelectionPsetListModelVersion = QStringLiteral("Version");
const QString kSelectionPsetListModelName = QStringLiteral("Name");
const QString kSelectionPsetListModelDate = QStringLiteral("Date");
const QString kSelectionPsetListModelCheckState = QStringLiteral("CheckState");
} // namespace

SelectionPsetListModel::SelectionPsetListModel(QObject* parent) : QAbstractItemModel(parent)
{
    setupData();
}

void SelectionPsetListModel::setupData()
{
    // The reset has to be closed on each way out, which is why the early return below calls
    // endResetModel() itself; views would otherwise stay in the middle of a reset.
    beginResetModel();
    itsRows.clear();
    std::unique_ptr<QSqlQuery> query(Datas::getInstance()->createQuery(false));
    if (query == nullptr) {
        APP_DEBUG(kSelectionPsetListModelUnit, QStringLiteral(": no results database open"));
        endResetModel();
        return;
    }
    if (query->prepare(kSelectionPsetListModelSelect) && query->exec()) {
        while (query->next()) {
            QMap<QString, QVariant> row;
            // Values are read by position, so they must follow the column order of the SELECT: 0
            // and 1 are the GUID halves, 2 the version, 3 the name, 4 the date. Halves 1 and 2
            // give "00000000000000010000000000000002".
            row.insert(kSelectionPsetListModelGuid,
                       StoredGuid::text(StoredGuid::half(query->value(0)), StoredGuid::half(query->value(1))));
            row.insert(kSelectionPsetListModelVersion, query->value(2));
            row.insert(kSelectionPsetListModelName, query->value(3));
            row.insert(kSelectionPsetListModelDate, query->value(4));
            // A view reads false as 0, which is Qt::Unchecked.
            row.insert(kSelectionPsetListModelCheckState, false);
            itsRows.append(row);
        }
    } else {
        // A failed statement leaves the list empty, and the reset still ends normally.
        APP_DEBUG(kSelectionPsetListModelUnit, QStringLiteral("SQL Error") + getLastExecutedQuery(*query)
                                                   + QLatin1Char(' ') + query->lastError().text());
    }
    endResetModel();
}

QModelIndex SelectionPsetListModel::index(int row, int column, const QModelIndex& parent) const
{
    // hasIndex() checks against rowCount() and columnCount(), so a negative or too large position,
    // or a valid parent, gives an invalid index.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex SelectionPsetListModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int SelectionPsetListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: its rows have no children.
    return parent.isValid() ? 0 : itsRows.size();
}

int SelectionPsetListModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant SelectionPsetListModel::data(const QModelIndex& index, int role) const
{
    // An index kept across a reload may point past the end: with 5 rows before and 3 after, row 4
    // gets an empty value instead of reading outside the list.
    if (!index.isValid() || index.row() >= itsRows.size())
        return QVariant();
    const QMap<QString, QVariant>& row = itsRows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return row.value(kSelectionPsetListModelName);
    case Qt::DecorationRole:
        return SharedIcons::icon(QStringLiteral(":/img/icones/parameterSet.png"));
    case Qt::ToolTipRole: {
        // Local time is for the tool tip only; getRowData() returns the date as the query gave it.
        const QDateTime date = row.value(kSelectionPsetListModelDate).toDateTime().toLocalTime();
        return row.value(kSelectionPsetListModelName).toString() + QLatin1Char('\n')
               + QCoreApplication::translate("SelectionPsetListModel", "DCT_MOT_VERSION") + QLatin1Char(' ')
               + row.value(kSelectionPsetListModelVersion).toString() + QLatin1Char('\n')
               + date.toString(Settings::getInstance()->getDateTimeFormat());
    }
    case Qt::CheckStateRole:
        return row.value(kSelectionPsetListModelCheckState);
    default:
        return QVariant();
    }
}

bool SelectionPsetListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role == Qt::CheckStateRole && index.isValid() && index.row() < itsRows.size()) {
        // The value is stored as it comes: a row starts with the bool false and may later hold
        // Qt::Checked (2), so readers have to convert it.
        itsRows[index.row()].insert(kSelectionPsetListModelCheckState, value);
        emit dataChanged(index, index, {Qt::CheckStateRole});
    }
    return true;
}

QVariant SelectionPsetListModel::headerData(int, Qt::Orientation, int role) const
{
    // The text for the display role only: a view reads the other roles as fonts, sizes or alignments.
    if (role != Qt::DisplayRole)
        return QVariant();
    return QCoreApplication::translate("SelectionPsetListModel", "DCT_MOT_PSET");
}

QMap<QString, QVariant> SelectionPsetListModel::getRowData(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= itsRows.size())
        return QMap<QString, QVariant>();
    return itsRows.at(index.row());
}

#include "moc_SelectionPsetListModel.cpp"
