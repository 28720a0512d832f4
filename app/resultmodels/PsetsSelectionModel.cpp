/*
 * Serves the PSet rows of the installed query with an icon, a check box and a local-time date, and
 * holds the ticks as row numbers in m_checkedRows. A tick comes in through setData or selectAll
 * and goes out through data or cellValue, which both look the row up in that list. Each change
 * alters the list first and signals afterwards, so a view that repaints on dataChanged reads the
 * new state.
 */
#include "resultmodels/PsetsSelectionModel.h"

#include "filters/Filter.h"
#include "settings/Settings.h"
#include "widgets/SharedIcons.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QIcon>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const char* const kPsetsSelectionModelContext = "PsetsSelectionModel";

// These numbers must follow the select order of the base statement; 0 to 3 also index the field
// names in cellValue, so a change here has to be made there too.
enum PsetsSelectionModelColumn {
    kPsetsSelectionModelGuidColumn = 0,
    kPsetsSelectionModelNameColumn = 1,
    kPsetsSelectionModelVersionColumn = 2,
    kPsetsSelectionModelDateColumn = 3,
    kPsetsSelectionModelMarkupColumn = 4,
};

QIcon psetsSelectionModelIcon()
{
    return SharedIcons::icon(QStringLiteral(":/img/icones/parameterSet.png"));
}

} // namespace

PsetsSelectionModel::PsetsSelectionModel(QObject* parent, QSqlDatabase db) : TableModel(parent, db) {}

QVariant PsetsSelectionModel::data(const QModelIndex& index, int role) const
{
    switch (role) {
    case Qt::DecorationRole:
        if (index.column() == kPsetsSelectionModelGuidColumn)
            return psetsSelectionModelIcon();
        return QVariant();
    case Qt::CheckStateRole:
        if (index.column() == kPsetsSelectionModelNameColumn)
            return m_checkedRows.contains(index.row()) ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    case Qt::DisplayRole: {
        const QVariant value = TableModel::data(index, Qt::DisplayRole);
        // A value that gives no valid date-time shows as empty text.
        if (index.column() == kPsetsSelectionModelDateColumn)
            return value.toDateTime().toLocalTime().toString(Settings::getInstance()->getDateTimeFormat());
        if (index.column() == kPsetsSelectionModelMarkupColumn) {
            // The markup is never shown; whoever shows PSets is told that a view asked for it.
            emit const_cast<PsetsSelectionModel*>(this)->psetVisible(index.row(), value.toByteArray());
            return QVariant();
        }
        return value;
    }
    default:
        return QVariant();
    }
}

bool PsetsSelectionModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole)
        return true;
    const int state = value.toInt();
    bool changed = false;
    if (state == Qt::Checked) {
        m_checkedRows.append(index.row());
        changed = true;
    } else if (state == Qt::Unchecked) {
        // Unticking a row that is not in the list changes nothing, so no dataChanged follows; the
        // two selection signals below still go out.
        changed = m_checkedRows.removeOne(index.row());
    }
    // The check box is drawn in column 1 whichever column was ticked.
    const QModelIndex box = this->index(index.row(), kPsetsSelectionModelNameColumn);
    if (changed && box.isValid())
        emit dataChanged(box, box, {Qt::CheckStateRole});
    emit allIsSelected(m_checkedRows.size() == rowCount());
    emit hasSelection(!m_checkedRows.isEmpty());
    return true;
}

QVariant PsetsSelectionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && headerKey(section) == QLatin1String("Pset_markup"))
        return QCoreApplication::translate(kPsetsSelectionModelContext, "DCT_MOT_STEP");
    return TableModel::headerData(section, orientation, role);
}

QVariant PsetsSelectionModel::cellValue(const int& row, const int& column, int role) const
{
    if (!hasQueryObject())
        return QVariant();
    // Copies of a QSqlQuery share one result, so the seek below moves the position of the query
    // this copy was taken from as well.
    QSqlQuery positioned = query();
    if (!positioned.isActive() || !positioned.seek(row))
        return QVariant();
    if (role == Qt::DecorationRole && column == kPsetsSelectionModelGuidColumn)
        return psetsSelectionModelIcon();
    if (role == Qt::CheckStateRole && column == kPsetsSelectionModelNameColumn)
        return m_checkedRows.contains(row) ? Qt::Checked : Qt::Unchecked;
    if (role != Qt::DisplayRole)
        return QVariant();
    static const char* const fields[] = {"Pset_GUID", "Pset_name", "Pset_version", "Pset_date"};
    // The range check keeps the index inside the array; the markup column gets no value here, and
    // psetVisible is not emitted.
    if (column < kPsetsSelectionModelGuidColumn || column > kPsetsSelectionModelDateColumn)
        return QVariant();
    return positioned.record().value(QLatin1String(fields[column]));
}

void PsetsSelectionModel::clearFilters(QMap<QString, Filter>&)
{
    clearColumnFilters();
}

void PsetsSelectionModel::clearSelection()
{
    m_checkedRows.clear();
    emitCheckBoxesChanged();
    emit allIsSelected(false);
    emit hasSelection(false);
}

void PsetsSelectionModel::selectAll(bool bAll)
{
    // Starting from an empty list keeps a row ticked earlier from being listed twice.
    m_checkedRows.clear();
    if (bAll && hasQueryObject()) {
        QSqlQuery rows = query();
        int row = 0;
        // The rows are counted by walking the query itself, not through rowCount; a result of
        // three rows gives 0, 1 and 2. first() fails on an empty result, so the loop body runs
        // only when there is a row.
        if (rows.isActive() && rows.first()) {
            do
                m_checkedRows.append(row++);
            while (rows.next());
        }
    }
    emitCheckBoxesChanged();
    emit hasSelection(!m_checkedRows.isEmpty());
}

void PsetsSelectionModel::emitCheckBoxesChanged()
{
    // Every check box of the shown rows may have changed; an empty model has none to tell of.
    const int rows = rowCount();
    // The empty role list tells the views that any role may have changed.
    if (rows > 0)
        emit dataChanged(index(0, kPsetsSelectionModelNameColumn), index(rows - 1, kPsetsSelectionModelNameColumn), {});
}

#include "moc_PsetsSelectionModel.cpp"
