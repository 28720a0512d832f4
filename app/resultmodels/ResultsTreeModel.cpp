/*
 * Turns serialised results into a tree for views: one top row per result, with the rows its
 * builders hang below it. A result comes in as bytes plus values already read from the database.
 * It is unserialised, its values are copied into the item's hash, its PSet is looked up by SQL and
 * a builder chosen by result kind fills in the rest. Display answers are then worked out from that
 * hash alone. Two records run beside the tree and must change with it: the row of each result key
 * in the full child list, and the list of expanded indexes, which uses rows as filtered.
 */
#include "resultmodels/ResultsTreeModel.h"

#include "database/Datas.h"
#include "database/SqlQueryHelpers.h"
#include "database/StoredForms.h"
#include "resultmodels/CurveTable.h"
#include "resultmodels/ResultDataStruct.h"
#include "resultmodels/ResultItemKind.h"
#include "utils/AppLog.h"
#include "widgets/SharedIcons.h"

#include "base/RhpBinary.h"
#include "results/Result.h"
#include "results/ResultEnumerations.h"
#include "serialization/factory/SerializerFactory.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QIcon>
#include <QLocale>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const char* const kResultsTreeModelUnit = "ResultsTreeModel";

// The PSet and the curves of a result by the two halves of their GUIDs, each bound as the text the storage
// writes (the unsigned decimal number).
const QString kResultsTreeModelPsetStatement = QStringLiteral(
    "SELECT Pset_version, Pset_markup, Pset_name FROM PsetInfo_table WHERE "
    "Pset_GUIDFirstPart=:psetGuidFirst AND Pset_GUIDSecondPart=:psetGuidSecond");
const QString kResultsTreeModelCurveStatement = QStringLiteral(
    "SELECT curve_GUIDFirstPart, curve_GUIDSecondPart, curve_spindleID FROM CurvesResults_table "
    "WHERE curve_resGUIDFirstPart=:resGuidFirst AND curve_resGUIDecondPart=:resGuidSecond");

const QString kResultsTreeModelItemType = QStringLiteral("ItemType");

// Reads the text as UTF-8 up to its first zero byte, since only the pointer is passed on and not a
// length.
QString resultsTreeModelText(const OMString& text)
{
    return QString::fromUtf8(text.c_str());
}

QVariant resultsTreeModelStatusColor(const QVariant& status)
{
    // An invalid QVariant converts to 0, so an item without a status is coloured dark gray like a
    // status of 0. A value outside -1 to 1, such as 2, gives no colour and leaves the choice to
    // the view.
    switch (status.toInt()) {
    case 1:
        return QColor(Qt::darkGreen);
    case 0:
        return QColor(Qt::darkGray);
    case -1:
        return QColor(QStringLiteral("red"));
    default:
        return QVariant();
    }
}

} // namespace

ResultsTreeModel::ResultsTreeModel(QObject* parent) : FilteredTreeModel(parent)
{
    // The stored results are read back through the process's serialisers.
    SerializerFactory::ensureInstance();
    // Prepares the query early if the database is already open. The answer may be null here and is
    // ignored, because each later call tries again while there is no query.
    curveQuery();
}

ResultsTreeModel::~ResultsTreeModel() = default;

bool ResultsTreeModel::showsBatchDecrements()
{
    // QCoreApplication::arguments() needs an application object, so the instance is tested first.
    // The argument must equal "-dev" exactly: "-dev=1" does not count.
    return QCoreApplication::instance() != nullptr && QCoreApplication::arguments().contains(QStringLiteral("-dev"));
}

// Hands out one prepared query that is kept between results, so the statement is not prepared
// again for each. The model keeps ownership. Callers must take null as an answer: it comes back
// when the database is missing, invalid or closed, or when the prepare failed.
QSqlQuery* ResultsTreeModel::curveQuery()
{
    QSqlDatabase* db = Datas::getInstance()->getDataBase();
    QSqlDriver* driver = db && db->isValid() && db->isOpen() ? db->driver() : nullptr;
    // A prepared query belongs to the driver it was made with. The isNull() test is needed beside
    // the comparison: if the old driver was destroyed and no database is open now, both pointers
    // are null and would compare equal, and the dead query would be kept.
    if (m_curveQuery && (m_curveQueryDriver.isNull() || m_curveQueryDriver.data() != driver)) {
        APP_DEBUG(kResultsTreeModelUnit, QStringLiteral("results database changed: new curve query"));
        m_curveQuery.reset();
    }
    if (!m_curveQuery && driver) {
        m_curveQuery.reset(Datas::getInstance()->createQuery(false));
        m_curveQueryDriver = driver;
        if (m_curveQuery && !m_curveQuery->prepare(kResultsTreeModelCurveStatement)) {
            APP_DEBUG(kResultsTreeModelUnit, QStringLiteral("SQL Error ") + kResultsTreeModelCurveStatement
                                                 + QLatin1Char(' ') + m_curveQuery->lastError().text());
            // Dropped so that a query that failed to prepare is not handed out; the next call
            // makes a new one.
            m_curveQuery.reset();
        }
    }
    return m_curveQuery.get();
}

void ResultsTreeModel::onChangeDataBase()
{
    // Dropped without comparing drivers: the same driver object may have been reopened on another
    // database, which the pointer test in curveQuery() would not notice.
    m_curveQuery.reset();
    curveQuery();
}

// Appends one result to the tree and returns false when the bytes cannot be unserialised. In that
// case no row is added, though the root may have been created. It does not record the key or the
// expanded state; addResult() does that after a success.
bool ResultsTreeModel::setupData(const QByteArray& markup, const ResultDataStruct& data)
{
    // The root is made on first use and again after clearResults(), which leaves it null. It holds
    // the two translated header labels under their untranslated names. The model reset tells views
    // that the headers and column count have changed.
    if (m_rootItem == nullptr) {
        beginResetModel();
        m_rootItem = new FilteredTreeItem(nullptr);
        m_rootItem->m_itemData.insert(QStringLiteral("DCT_MOT_RESULTS"), tr("DCT_MOT_RESULTS"));
        m_rootItem->m_itemData.insert(QStringLiteral("DCT_MOT_CURVES"), tr("DCT_MOT_CURVES"));
        m_rootItem->m_columnCount = 2;
        endResetModel();
    }
    m_rootItem->m_columnCount = 2;

    // Lives only until this method returns, so whatever the tree needs later has to be copied into
    // the items; an item must not keep a pointer into it.
    Result result;
    const RhpBinary bytes(reinterpret_cast<const uint8_t*>(markup.constData()), static_cast<uint32_t>(markup.size()));
    Enum_SerializationType type = SERIALIZATION_BINARY;
    if (!result.unserialize(bytes, type))
        return false;

    // The new result row is announced with everything below it.
    const int row = m_rootItem->filteredChildCount();
    // The position is counted among the shown children because views know only those. With five
    // results of which three are shown, the new row is announced as 3. Unserialising comes before
    // this call, so the early return cannot leave an insertion open.
    beginInsertRows(QModelIndex(), row, row);
    auto* item = new FilteredTreeItem(m_rootItem);
    // A reference to the item's own hash: setupPset() and the builders, which are given the item,
    // add to the same values.
    QHash<QString, QVariant>& values = item->m_itemData;
    // In the C locale: its readers parse the digits back, whatever the user's language.
    values.insert(QStringLiteral("time_end"),
                  QLocale::c().toString(
                      QDateTime::fromSecsSinceEpoch(static_cast<quint32>(result.getTimeEnd().getTime()), Qt::UTC),
                      QStringLiteral("yyyyMMddhhmmss")));
    values.insert(QStringLiteral("ResultType"), static_cast<int>(result.getTypeResult()));
    values.insert(QStringLiteral("General_status"), static_cast<int>(result.getTenumGeneralStatus()));
    values.insert(QStringLiteral("Pset_GUID"), data.psetGuid);
    setupPset(item, data);
    values.insert(QStringLiteral("Result_ID"), data.resNum);
    values.insert(QStringLiteral("Name"), data.controllerName);
    values.insert(QStringLiteral("Serial_Number"), data.controllerSerial);
    values.insert(QStringLiteral("Soft_Version"), data.controllerSoftVersion);
    values.insert(QStringLiteral("TU_ID_inController"), static_cast<int>(data.tuId));
    values.insert(QStringLiteral("TU_Name"), data.unitName);
    values.insert(QStringLiteral("NB_batch"), static_cast<uint>(result.getUiBatchCount()));
    values.insert(QStringLiteral("Batch_size"), static_cast<uint>(result.getUiBatchSize()));
    values.insert(QStringLiteral("Result_num"), static_cast<uint>(result.getUiIdRes()));
    for (auto it = result.getItsTightCode().begin(); it != result.getItsTightCode().end(); ++it) {
        const TightCode* code = it->second;
        if (code == nullptr)
            continue;
        // Keys count from 0 while the codes count from 1: code number 1 is stored as "TightCode_0"
        // and "TightCodeName_0". Widening to 64 bits first makes a number of 0 give "-1" instead
        // of wrapping round to a huge value.
        const QString n = QString::number(static_cast<qint64>(code->getUiTightCodeNbr()) - 1);
        values.insert(QStringLiteral("TightCode_") + n, resultsTreeModelText(code->getSCode()));
        values.insert(QStringLiteral("TightCodeName_") + n, resultsTreeModelText(code->getSName()));
    }
    values.insert(QStringLiteral("ap_name"), data.freeText);
    values.insert(QStringLiteral("ap_num"), data.apId);
    item->m_columnCount = 2;

    const int resultType = result.getTypeResult();
    // The item type is stored before the builder runs and decides what data() shows. A kind that
    // is not handled keeps its row and the common values but gets no item type and no children
    // from a builder.
    switch (resultType) {
    case RESULT_KIND_TIGHTENING:
        values.insert(kResultsTreeModelItemType, RESULT_ITEM_TIGHTENING);
        setupTighteningResult(result, item);
        break;
    case RESULT_KIND_LOOSENING:
        values.insert(kResultsTreeModelItemType, RESULT_ITEM_LOOSENING);
        setupLooseningResult(result, item);
        break;
    case RESULT_KIND_BATCH_INCREMENT:
        APP_DEBUG(kResultsTreeModelUnit, QStringLiteral("Enum_BATCH_INCREMENT_RESULT"));
        values.insert(kResultsTreeModelItemType, RESULT_ITEM_BATCH_INCREMENT);
        setupBatchIncrementResult(result, item);
        break;
    case RESULT_KIND_BATCH_DECREMENT:
        APP_DEBUG(kResultsTreeModelUnit, QStringLiteral("Enum_BATCH_DECREMENT_RESULT"));
        if (showsBatchDecrements()) {
            values.insert(kResultsTreeModelItemType, RESULT_ITEM_BATCH_DECREMENT);
            setupBatchDecrementResult(result, item);
            break;
        }
        // Without "-dev" a batch decrement is shown as an unknown kind.
        APP_DEBUG(kResultsTreeModelUnit, QStringLiteral("UNKNOWN result type %1").arg(resultType));
        break;
    default:
        APP_DEBUG(kResultsTreeModelUnit, QStringLiteral("UNKNOWN result type %1").arg(resultType));
        break;
    }
    // The curve tables of the builders are gone: the curve query's read ends here, not at the next result.
    if (m_curveQuery)
        m_curveQuery->finish();
    endInsertRows();
    return true;
}

// Adds the PSet's version, markup and name to the item. Failure is not passed to the caller: the
// result stays in the tree without them.
void ResultsTreeModel::setupPset(FilteredTreeItem* item, const ResultDataStruct& data)
{
    std::unique_ptr<QSqlQuery> query(Datas::getInstance()->createQuery(false));
    if (query == nullptr)
        return;
    // The halves the caller read from the database row; else those of the GUID text.
    quint64 first = data.psetGuidFirstPart;
    quint64 second = data.psetGuidSecondPart;
    if (first == 0 && second == 0)
        splitGUID(data.psetGuid, first, second);
    if (!query->prepare(kResultsTreeModelPsetStatement)) {
        APP_DEBUG(kResultsTreeModelUnit, QStringLiteral("SQL Error ") + kResultsTreeModelPsetStatement
                                             + QLatin1Char(' ') + query->lastError().text());
        return;
    }
    // Bound as text because an unsigned 64-bit half can exceed the signed range:
    // 9223372036854775808 would not fit a signed integer.
    query->bindValue(QStringLiteral(":psetGuidFirst"), QString::number(first));
    query->bindValue(QStringLiteral(":psetGuidSecond"), QString::number(second));
    if (!query->exec()) {
        APP_DEBUG(kResultsTreeModelUnit, QStringLiteral("SQL Error") + getLastExecutedQuery(*query) + QLatin1Char(' ')
                                             + query->lastError().text());
        return;
    }
    QHash<QString, QVariant>& values = item->m_itemData;
    if (query->next()) {
        values.insert(QStringLiteral("Pset_version"), query->value(0));
        values.insert(QStringLiteral("Pset_markup"), query->value(1));
        values.insert(QStringLiteral("Pset_name"), query->value(2));
    } else {
        // No such PSet: the three keys exist with empty values, unlike after an SQL error, where
        // they are absent.
        values.insert(QStringLiteral("Pset_version"), QString());
        values.insert(QStringLiteral("Pset_markup"), QByteArray());
        values.insert(QStringLiteral("Pset_name"), QString());
    }
}

bool ResultsTreeModel::addResult(const QByteArray& markup, const QString& key, const ResultDataStruct& data)
{
    if (!setupData(markup, data))
        return false;
    // The new result is the last child, in the full list and among the shown ones.
    FilteredTreeItem* item = static_cast<FilteredTreeItem*>(m_rootItem->m_childItems.last());
    // This is the row in the full list, hidden results included, so that a change of filter does
    // not invalidate it. The expanded index below needs the row among the shown children instead.
    m_resultRows.insert(key, m_rootItem->m_childItems.size() - 1);
    m_expandedIndexes.append(createIndex(m_rootItem->filteredChildCount() - 1, 0, item));
    // Adds the descendants only; the result's own index was appended just before.
    expandSubtree(item);
    return true;
}

// Returns false for an unknown key or when there is no tree. A known key is forgotten even if its
// stored row is out of range.
bool ResultsTreeModel::removeResult(const QString& key)
{
    const auto found = m_resultRows.constFind(key);
    if (found == m_resultRows.constEnd() || m_rootItem == nullptr)
        return false;
    // Copied out because removing the key below invalidates the iterator, and the row is still
    // needed to renumber the others.
    const int row = found.value();
    if (row >= 0 && row < m_rootItem->m_childItems.size()) {
        auto* item = static_cast<FilteredTreeItem*>(m_rootItem->m_childItems.at(row));
        const int shown = m_rootItem->filteredRow(item);
        // A negative row means that the filter hides the item. Views do not know of it then, so it
        // is removed without a row announcement.
        if (shown >= 0) {
            // Done while the item still exists and before the removal is announced: the walk asks
            // the model for the rows and indexes below it.
            collapseSubtree(createIndex(shown, 0, item));
            beginRemoveRows(QModelIndex(), shown, shown);
        }
        m_rootItem->removeChild(item, true);
        if (shown >= 0)
            endRemoveRows();
    }
    m_resultRows.remove(key);
    // Closes the gap in the full list: with keys at rows 0, 1 and 2, removing the one at 1 moves
    // the last from 2 to 1.
    for (auto it = m_resultRows.begin(); it != m_resultRows.end(); ++it)
        if (it.value() > row)
            --it.value();
    return true;
}

void ResultsTreeModel::clearResults()
{
    beginResetModel();
    delete m_rootItem;
    // Must be null again: setupData() takes this as the sign to build a new root.
    m_rootItem = nullptr;
    m_resultRows.clear();
    // These indexes carry pointers to items that have just been deleted, so none may outlive the
    // reset.
    m_expandedIndexes.clear();
    endResetModel();
}

void ResultsTreeModel::expandSubtree(FilteredTreeItem* item)
{
    if (item == nullptr)
        return;
    // Goes depth first through the shown children, each parent being listed before its own
    // children. Hidden children are passed over.
    for (int i = 0; i < item->filteredChildCount(); ++i) {
        FilteredTreeItem* child = item->filteredChild(i);
        m_expandedIndexes.append(createIndex(i, 0, child));
        expandSubtree(child);
    }
}

void ResultsTreeModel::collapseSubtree(QModelIndex index)
{
    if (!index.isValid())
        return;
    // Matches by row, column, item pointer and model, so an entry whose row has since changed is
    // not found. An index that is not listed is skipped, and the walk still goes on to its
    // children.
    m_expandedIndexes.removeOne(index);
    const int rows = rowCount(index);
    for (int i = 0; i < rows; ++i)
        collapseSubtree(this->index(i, 0, index));
}

void ResultsTreeModel::expanded(QModelIndex index)
{
    m_expandedIndexes.append(index);
}

void ResultsTreeModel::collapsed(QModelIndex index)
{
    m_expandedIndexes.removeOne(index);
}

// Walks up the parents and puts each row in front, so the path reads from the top down: an item at
// row 1 below a result at row 2 gives [2, 1]. The root and a null item give an empty path.
QList<int> ResultsTreeModel::rowPathOfItem(FilteredTreeItem* item) const
{
    QList<int> path;
    for (TreeItem* at = item; at != nullptr && at != m_rootItem; at = at->m_parentItem)
        path.prepend(at->row());
    return path;
}

FilteredTreeItem* ResultsTreeModel::itemFromRowPath(QList<int> path) const
{
    // An empty path therefore returns the root itself, which is null while there is no tree. A
    // path that leads nowhere returns null.
    FilteredTreeItem* item = m_rootItem;
    for (int row : path) {
        if (item == nullptr || row < 0 || row >= item->childCount())
            return nullptr;
        item = item->filteredChild(row);
    }
    return item;
}

// The path alone picks the item. Row and column go into the index unchecked, so the caller must
// pass the ones that belong to that item.
QModelIndex ResultsTreeModel::indexFromRowPath(QList<int> path, int row, int column) const
{
    FilteredTreeItem* item = itemFromRowPath(path);
    if (item == nullptr)
        return QModelIndex();
    return createIndex(row, column, item);
}

QVariant ResultsTreeModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.column() < 0 || index.model() == nullptr)
        return QVariant();
    const FilteredTreeItem* item = getItem(index);
    if (item == nullptr)
        return QVariant();
    const int type = item->data(kResultsTreeModelItemType).toInt();
    // Answered before the columns are told apart, as is the item type under Qt::UserRole, so both
    // columns give the same value.
    if (role == Qt::CheckStateRole)
        return static_cast<int>(Qt::Checked);
    if (role == Qt::UserRole)
        return type;
    // The second column has no text, just the curve icon of a tightening result whose has_curve
    // value is true.
    if (index.column() == 1) {
        if (role != Qt::DecorationRole || type != RESULT_ITEM_TIGHTENING)
            return QVariant();
        const QVariant hasCurve = item->data(QStringLiteral("has_curve"));
        return hasCurve.isValid() && hasCurve.toBool()
                   ? QVariant(SharedIcons::icon(QStringLiteral(":/img/icones/curves.png")))
                   : QVariant();
    }
    if (index.column() != 0)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        switch (type) {
        case RESULT_ITEM_TIGHTENING:
            return tr("DCT_MOT_RESULT") + QStringLiteral(" - ")
                   + QString::number(item->data(QStringLiteral("Result_num")).toUInt());
        case RESULT_ITEM_STEP:
            // Step and spindle numbers are stored from 0 and shown from 1: a StepID of 0 appears
            // as 1. The result number is shown as stored.
            return tr("DCT_MOT_STEP") + QLatin1Char(' ')
                   + QString::number(item->data(QStringLiteral("StepID")).toInt() + 1);
        case RESULT_ITEM_TOOLS_FOLDER:
            return tr("DCT_MOT_TOOLS");
        case RESULT_ITEM_STEP_SPINDLE:
        case RESULT_ITEM_TOOL:
        case RESULT_ITEM_LOOSENING_SPINDLE:
            return tr("DCT_MOT_TOOL") + QLatin1Char(' ')
                   + QString::number(item->data(QStringLiteral("SpindleID")).toInt() + 1);
        case RESULT_ITEM_LOOSENING:
            return tr("DCT_MOT_RUN_REVERSE") + QStringLiteral(" - ")
                   + QString::number(item->data(QStringLiteral("Result_num")).toUInt());
        default:
            return QVariant();
        }
    case Qt::DecorationRole:
        switch (type) {
        case RESULT_ITEM_TIGHTENING:
            return SharedIcons::icon(QStringLiteral(":/img/icones/parameterSet.png"));
        case RESULT_ITEM_STEP:
            return SharedIcons::icon(QStringLiteral(":/img/icones/step.png"));
        case RESULT_ITEM_TOOLS_FOLDER:
            return SharedIcons::icon(QStringLiteral(":/img/icones/toolsFolder.png"));
        case RESULT_ITEM_STEP_SPINDLE:
        case RESULT_ITEM_TOOL:
        case RESULT_ITEM_LOOSENING_SPINDLE:
            return SharedIcons::icon(QStringLiteral(":/img/icones/spindle.png"));
        case RESULT_ITEM_LOOSENING:
            return SharedIcons::icon(QStringLiteral(":/img/icones/loosening.png"));
        default:
            return QVariant();
        }
    case Qt::ToolTipRole:
        if (type == RESULT_ITEM_STEP_SPINDLE || type == RESULT_ITEM_TOOL || type == RESULT_ITEM_LOOSENING_SPINDLE)
            return item->data(QStringLiteral("SpindleSerial"));
        return QVariant();
    case Qt::ForegroundRole:
        // Each kind keeps its status under a key of its own. Steps, the tools folder and loosening
        // rows have none here and keep the view's default colour.
        switch (type) {
        case RESULT_ITEM_TIGHTENING:
            return resultsTreeModelStatusColor(item->data(QStringLiteral("General_status")));
        case RESULT_ITEM_STEP_SPINDLE:
            return resultsTreeModelStatusColor(item->data(QStringLiteral("stepStatus")));
        case RESULT_ITEM_TOOL:
            return resultsTreeModelStatusColor(item->data(QStringLiteral("toolStatus")));
        default:
            return QVariant();
        }
    default:
        return QVariant();
    }
}

#include "moc_ResultsTreeModel.cpp"
