/*
 * Presents query results to item views as a tree of results, tool groups and lines, one page at a
 * time. Loads go to the row thread; onRowsLoaded() takes the replies that carry the latest token
 * and places each result through placeResult(). Three lists work together: the loaded results, the
 * identifiers that index() hands out as internal pointers, and the place of each displayed
 * result's first identifier, which the page table cuts into pages. Changing a filter or the sort
 * either re-tests the loaded results or starts a new query.
 */
#include "resultmodels/ProfileResultTreeModel.h"

#include "resultmodels/ProfileColumns.h"
#include "resultmodels/ProfileResultPages.h"
#include "database/Datas.h"
#include "resultmodels/ResultRowMakerThread.h"
#include "utils/AppLog.h"
#include "utils/FilterConditions.h"
#include "widgets/BoxPlace.h"
#include "widgets/LoadingWheel.h"
#include "widgets/SharedIcons.h"
#include "widgets/UserAsker.h"

#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const char* const kProfileResultTreeModelUnit = "ProfileResultTreeModel";

QString profileResultTreeModelText(const char* key)
{
    return QCoreApplication::translate("ProfileResultTreeModel", key);
}

// Re-tests every line of a result against the row-side filters and recomputes its displayed tool groups.
void profileResultTreeModelRetest(ResultTreeData& result, ResultToolRowHybridFilterFactory& filters)
{
    // isVisible is overwritten here, not and-ed as in appendResult(), so a line hidden by a filter
    // that has since been removed comes back.
    for (ResultToolRow& row : result.toolRows())
        row.isVisible = filters.applyFilters(row);
    // After the loop, because the displayed groups follow from the visibility of all lines.
    result.updateDisplayedTools();
}

} // namespace

ProfileResultTreeModel::ProfileResultTreeModel(QObject* parent) : QAbstractItemModel(parent)
{
    // A static local registers the type once, however many models are made.
    static const int registered = qRegisterMetaType<ProfileResultTreeModel*>("ProfileResultTreeModel*");
    (void)registered;
    m_rowMaker = new ResultRowMakerThread(-1, this, QList<QVariant>(), nullptr);
    m_rowMaker->setPageSize(m_iPageSize);
    // Set before updateRowCheck(), which hands the thread a copy of the factory: a later change
    // would not be in that copy.
    m_filterFactory.setBatchDecrementsShown(m_rowMaker->isDeveloperMode());
    updateRowCheck();
    // The thread's replies come queued into this (GUI) thread; each is dropped unless it answers the latest
    // request.
    connect(m_rowMaker, &ResultRowMakerThread::sg_rowsLoaded, this, &ProfileResultTreeModel::onRowsLoaded);
    connect(m_rowMaker, &ResultRowMakerThread::sg_allIsLoaded, this, [this](quint64 token) {
        // onRowsLoaded() sets m_bAllLoaded, and it stays false while there are holes; the end of
        // the query alone does not make the page count final.
        if (isCurrentReply(token) && m_bAllLoaded) {
            emit sg_AllIsLoaded();
            onAllIsLoaded();
        }
    });
    connect(m_rowMaker, &ResultRowMakerThread::sg_pageLoaded, this, [this](int page, quint64 token) {
        if (!isCurrentReply(token))
            return;
        // A page that the load left empty (the query has fewer rows than counted) is not asked for again.
        if (!ProfileResultPages::pageExists(m_qlPageOffset, page)) {
            APP_DEBUG(kProfileResultTreeModelUnit, QStringLiteral("Page not loaded : ") + QString::number(page));
            // The views went to the page asked for: they come back to the one shown.
            m_iPageAsked = -1;
            emit sg_currentPage(m_iCurrentPage);
            emit sg_stopLoadingWheel();
            emit refresh();
            return;
        }
        // The rows were placed before this signal is handled, so the page now counts as existing
        // and loadPage() shows it without asking for another load.
        loadPage(page);
    });
    connect(m_rowMaker, &ResultRowMakerThread::sg_missingResultLoaded, this, [this](quint64 token) {
        if (isCurrentReply(token))
            emit refresh();
    });
    // A count is the query's: it is taken whatever requests of the same query came after the one it was
    // made in, and dropped when the query was replaced or the loading stopped since.
    connect(m_rowMaker, &ResultRowMakerThread::sg_recordCount, this, [this](int count, quint64 token) {
        if (m_rowMaker && m_rowMaker->isCurrentCount(token))
            setRecordCount(count);
    });
    connect(m_rowMaker, &ResultRowMakerThread::updated, this, [this](ProfileResultTreeModel*, quint64 token) {
        if (isCurrentReply(token))
            emit updated(this);
    });
    // A new query of the thread (from the models-maker thread too) empties the model before its first reply.
    connect(m_rowMaker, &ResultRowMakerThread::clearModel, this, &ProfileResultTreeModel::clear);
    connect(m_rowMaker, &ResultRowMakerThread::sg_aborted, this, &ProfileResultTreeModel::sg_stopLoadingWheel);
    // A wait for a held file is shown for the latest request only: a newer request's wait replaces an older one's,
    // and the end of a wait no longer shown changes nothing.
    connect(m_rowMaker, &ResultRowMakerThread::sg_fileHeld, this, [this](bool held, quint64 token) {
        if (m_heldWait.passes(held, token, held && isCurrentReply(token)))
            emit sg_fileHeld(held);
    });
}

ProfileResultTreeModel::~ProfileResultTreeModel()
{
    // The thread goes first: it cancels its load and ends; no reply reaches this object afterwards.
    delete m_rowMaker;
    // pageCount() and isAllLoaded() test this pointer, so a slot reached by the signals of clear()
    // gets 0 and false instead of using the deleted thread.
    m_rowMaker = nullptr;
    clear();
}

// The setting lives in two places, the thread and the filter factory, and the thread's copy of the
// factory has to be renewed too.
void ProfileResultTreeModel::setDeveloperMode(bool developerMode)
{
    if (m_rowMaker)
        m_rowMaker->setDeveloperMode(developerMode);
    m_filterFactory.setBatchDecrementsShown(developerMode);
    updateRowCheck();
}

// A reply can still be queued when a newer request is made. Its token then differs from the
// thread's current one, and taking it would mix rows of two requests.
bool ProfileResultTreeModel::isCurrentReply(quint64 token) const
{
    return m_rowMaker && token == m_rowMaker->currentToken();
}

void ProfileResultTreeModel::updateRowCheck()
{
    if (!m_rowMaker)
        return;
    // The thread tests the lines it builds against a copy of the row-side filters as they stand now.
    ResultToolRowHybridFilterFactory filters = m_filterFactory;
    // The lambda owns its copy of the filters, so the thread never reads m_filterFactory while
    // this object changes it. The price is that a change reaches the thread only through another
    // call of this method, which is why the methods here that change filters make one.
    m_rowMaker->setRowCheck([filters](ResultToolRow& row) mutable { return filters.applyFilters(row); });
}

// Takes the reply by value so that its results can be moved into the model. The order matters:
// PSet pointers are redirected first, then an empty model gets its page table, then the results
// are placed, and last the loaded state is worked out from the finished table.
void ProfileResultTreeModel::onRowsLoaded(RowLoadReply reply)
{
    if (!isCurrentReply(reply.token)) {
        APP_DEBUG(kProfileResultTreeModelUnit, QStringLiteral("stale reply dropped"));
        return;
    }
    if (!reply.unreadableResults.isEmpty())
        emit sg_unreadableResults(reply.unreadableResults);
    beginResetModel();
    // The PSet records the results point to are kept in the model's cache; the results point there.
    QHash<const PsetDataStruct*, GUIDData> psetKeys;
    // Builds the way back from a record's address to its key, since a result knows its PSet by
    // pointer alone. A key already cached keeps its record, so results of earlier replies go on
    // pointing at the same data.
    for (auto it = reply.psets.constBegin(); it != reply.psets.constEnd(); ++it) {
        if (!it.value())
            continue;
        psetKeys.insert(it.value().data(), it.key());
        if (!m_psetCache.contains(it.key()))
            m_psetCache.insert(it.key(), *it.value());
    }
    for (ResultTreeData& result : reply.results) {
        const PsetDataStruct* pset = result.commonResultData().pPset;
        if (!pset)
            continue;
        const auto key = psetKeys.constFind(pset);
        const auto cached = key == psetKeys.constEnd() ? m_psetCache.end() : m_psetCache.find(key.value());
        // A record that the reply does not list becomes a null pointer rather than an address
        // outside the model's cache.
        result.setPsetRecord(cached == m_psetCache.end() ? nullptr : &cached.value());
    }
    // Tested on the loaded results, not the displayed ones: if a first reply held hidden results
    // alone, the page table already begun is kept for the next reply.
    if (m_resultList.isEmpty() && !reply.results.isEmpty() && reply.controller)
        beginSelection(*reply.controller);
    // Fills a gap between loaded pages. With pages of 10, pages 0 and 5 loaded and page 3 asked
    // for, firstModelRow is 10: the new results take positions 10 to 19, and page 5 moves from 10
    // to 20.
    if (reply.loadMode.mode == RowLoadingMode::MODE_INTERVAL) {
        const int firstRow = qBound(0, reply.loadMode.firstModelRow, m_qlFirstIdentifierIndexPerResult.size());
        // The results go before the displayed result now at the gap's end (or after everything loaded).
        int resultIndex = m_resultList.size();
        if (firstRow < m_qlFirstIdentifierIndexPerResult.size()) {
            const IndexIdentifier* next = identifierAt(m_qlFirstIdentifierIndexPerResult.at(firstRow));
            // Positions count displayed results, while m_resultList also holds hidden ones, so the
            // place in that list has to be read from the identifier.
            if (next)
                resultIndex = next->iResultIndex;
        }
        m_iLoadingPage = reply.loadMode.page;
        int rowIndex = firstRow;
        int lastFilledPage = reply.loadMode.page;
        for (ResultTreeData& result : reply.results) {
            // Noted before the insert, because placeResult() moves m_iLoadingPage on when the page
            // becomes full. Taking it afterwards would make lastFilledPage one too high, and the
            // shift below would miss a page.
            const int page = m_iLoadingPage;
            // Each result uses up a place in the result list, but a hidden one returns 0 and uses
            // no displayed position, so the two counters can drift apart.
            if (insertResult(std::move(result), resultIndex++, rowIndex) == 1) {
                ++rowIndex;
                lastFilledPage = page;
            }
        }
        // The two shifts differ when results are hidden: 10 results of which 8 are displayed move
        // the result indexes behind the gap by 10, but the row indexes and page starts by 8.
        const int displayed = rowIndex - firstRow;
        // What stood behind the gap moves by what went into it: its results, and the pages loaded before.
        shiftIdentifiers(firstRow + displayed, reply.results.size(), displayed);
        shiftPageOffsets(lastFilledPage + 1, displayed);
    } else {
        // Here the reply does not name the page: results go into m_iLoadingPage, counted by
        // m_iLoadedInPage, as they were set when the load was asked for.
        for (ResultTreeData& result : reply.results)
            appendResult(std::move(result));
    }
    // The query may be at its end after a jump to the last page, while pages before it are still
    // holes; both conditions are needed.
    m_bAllLoaded = reply.queryAtEnd && !hasHolePage();
    // Rows placed before the count: the views learn the pages when it comes.
    if (reply.recordCount < 0 && !m_resultList.isEmpty())
        m_bCountAwaited = true;
    endResetModel();
    emit sg_stopLoadingWheel();
}

// ---- item model ----------------------------------------------------------------------------------------------

int ProfileResultTreeModel::displayedPosition(int row) const
{
    if (m_iCurrentPage < 0 || m_iCurrentPage >= m_qlPageOffset.size()) {
        APP_CRITICAL(kProfileResultTreeModelUnit, QStringLiteral("m_qlPageOffset.size() < m_iCurrentPage"));
        return -1;
    }
    // Rows are counted within the shown page, positions over all displayed results: on a page that
    // starts at 20, row 3 is position 23.
    const int position = row + m_qlPageOffset.at(m_iCurrentPage).first;
    if (row < 0 || position < 0 || position >= m_qlFirstIdentifierIndexPerResult.size()) {
        APP_CRITICAL(
            kProfileResultTreeModelUnit,
            QStringLiteral("m_qlFirstIdentifierIndexPerResult.size() < (row + m_qlPageOffset[m_iCurrentPage].first)"));
        return -1;
    }
    return position;
}

// The address returned becomes the internal pointer of model indexes. Emptying or rebuilding the
// identifier list therefore has to happen inside a model reset, which makes views drop their old
// indexes.
const ProfileResultTreeModel::IndexIdentifier* ProfileResultTreeModel::identifierAt(int position) const
{
    if (position < 0 || position >= m_qlIndexIdentifier.size())
        return nullptr;
    // QList keeps each identifier in a node of its own: its address is stable while the list grows.
    return &m_qlIndexIdentifier.at(position);
}

// The internal pointer tells the kinds of row apart. Null stands for a result with tool groups
// under it; an identifier of level 1 stands for a group, one of level 2 for a line. In layouts 1
// and 2 the top row carries the level 1 identifier itself, so there is no separate result row.
// data(), parent() and rowCount() depend on this encoding.
QModelIndex ProfileResultTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // hasIndex() checks row and column against rowCount() and columnCount(), so a row past the end
    // of the page is turned away quietly, before the checks that log.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    if (!parent.isValid()) {
        const int position = displayedPosition(row);
        if (position < 0)
            return QModelIndex();
        // The first identifier of a result's run is that of its group 0 at level 1, which is the
        // one a top row of layout 1 or 2 needs.
        const int idIndex = m_qlFirstIdentifierIndexPerResult.at(position);
        const IndexIdentifier* identifier = identifierAt(idIndex);
        if (!identifier) {
            APP_CRITICAL(kProfileResultTreeModelUnit,
                         QStringLiteral("m_qlIndexIdentifier.size() < m_qlFirstIdentifierIndexPerResult[row + "
                                        "m_qlPageOffset[m_iCurrentPage].first]"));
            return QModelIndex();
        }
        if (identifier->iResultIndex < 0 || identifier->iResultIndex >= m_resultList.size()) {
            APP_CRITICAL(
                kProfileResultTreeModelUnit,
                QStringLiteral("m_resultList.size() < m_qlIndexIdentifier[m_qlFirstIdentifierIndexPerResult[row + "
                               "m_qlPageOffset[m_iCurrentPage].first]].iResultIndex"));
            return QModelIndex();
        }
        const int layout = m_resultList.at(identifier->iResultIndex).getRowLayout();
        if (layout == 1 || layout == 2)
            return createIndex(row, column, const_cast<IndexIdentifier*>(identifier));
        return createIndex(row, column, nullptr);
    }
    const auto* parentId = static_cast<const IndexIdentifier*>(parent.internalPointer());
    int idIndex = 0;
    if (!parentId) {
        if (m_iCurrentPage < 0 || m_iCurrentPage >= m_qlPageOffset.size()) {
            APP_CRITICAL(kProfileResultTreeModelUnit, QStringLiteral("m_iCurrentPage > m_qlPageOffset.size()"));
            return QModelIndex();
        }
        const int position = parent.row() + m_qlPageOffset.at(m_iCurrentPage).first;
        if (position < 0 || position >= m_qlFirstIdentifierIndexPerResult.size()) {
            APP_CRITICAL(kProfileResultTreeModelUnit,
                         QStringLiteral("m_qlFirstIdentifierIndexPerResult.size() < (parent.row()+ "
                                        "m_qlPageOffset[m_iCurrentPage].first)"));
            return QModelIndex();
        }
        // A run holds two identifiers per group, level 1 and then level 2. If the run starts at
        // 40, group 0 is at 40 and group 1 at 42.
        idIndex = m_qlFirstIdentifierIndexPerResult.at(position) + 2 * row;
    } else {
        if (parentId->iResultRowIndex < 0 || parentId->iResultRowIndex >= m_qlFirstIdentifierIndexPerResult.size()) {
            APP_CRITICAL(kProfileResultTreeModelUnit,
                         QStringLiteral("Identifier->iResultRowIndex > m_qlFirstIdentifierIndexPerResult.size()"));
            return QModelIndex();
        }
        // The line identifier stands right behind that of its group: with the run at 40, the lines
        // of group 1 use 43. All lines of a group share it, and the row number of the index tells
        // them apart.
        idIndex = m_qlFirstIdentifierIndexPerResult.at(parentId->iResultRowIndex) + 2 * parentId->cToolIndex + 1;
    }
    const IndexIdentifier* identifier = identifierAt(idIndex);
    if (!identifier) {
        APP_CRITICAL(kProfileResultTreeModelUnit, QStringLiteral("m_qlIndexIdentifier.size() < idIndex"));
        return QModelIndex();
    }
    return createIndex(row, column, const_cast<IndexIdentifier*>(identifier));
}

// Has to give back exactly the index that index() made for the parent, with the same row, column 0
// and the same internal pointer; otherwise views would see two different parents for one row.
QModelIndex ProfileResultTreeModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return QModelIndex();
    const auto* identifier = static_cast<const IndexIdentifier*>(child.internalPointer());
    if (!identifier || (identifier->iLevel != 1 && identifier->iLevel != 2))
        return QModelIndex();
    if (identifier->iResultIndex < 0 || identifier->iResultIndex >= m_resultList.size()) {
        APP_CRITICAL(kProfileResultTreeModelUnit, QStringLiteral("m_resultList.size() < pIdentifier->iResultIndex"));
        return QModelIndex();
    }
    const ResultTreeData& result = m_resultList.at(identifier->iResultIndex);
    // Whether a level 1 row has a parent depends on the layout of its result: as a top row it has
    // none.
    if (!result.hasParentRow(*identifier))
        return QModelIndex();
    if (m_iCurrentPage < 0 || m_iCurrentPage >= m_qlPageOffset.size()) {
        APP_CRITICAL(kProfileResultTreeModelUnit, QStringLiteral("m_qlPageOffset.size() < m_iCurrentPage"));
        return QModelIndex();
    }
    // The way back from displayedPosition(): iResultRowIndex counts over all pages, so position 23
    // on a page starting at 20 is row 3.
    const int topRow = identifier->iResultRowIndex - m_qlPageOffset.at(m_iCurrentPage).first;
    if (identifier->iLevel == 1)
        return createIndex(topRow, 0, nullptr);
    if (identifier->iResultRowIndex < 0 || identifier->iResultRowIndex >= m_qlFirstIdentifierIndexPerResult.size()) {
        APP_CRITICAL(kProfileResultTreeModelUnit,
                     QStringLiteral("m_qlFirstIdentifierIndexPerResult.size() < pIdentifier->iResultRowIndex"));
        return QModelIndex();
    }
    const int iIndex = m_qlFirstIdentifierIndexPerResult.at(identifier->iResultRowIndex) + 2 * identifier->cToolIndex;
    const IndexIdentifier* groupId = identifierAt(iIndex);
    if (!groupId) {
        APP_CRITICAL(kProfileResultTreeModelUnit, QStringLiteral("m_qlIndexIdentifier.size() < iIndex"));
        return QModelIndex();
    }
    // In layout 2 the group is the top row, so its row number is that of the result within the
    // page. In the three-level tree it is the group's number below the result.
    if (result.getRowLayout() == 2)
        return createIndex(topRow, 0, const_cast<IndexIdentifier*>(groupId));
    return createIndex(identifier->cToolIndex, 0, const_cast<IndexIdentifier*>(groupId));
}

int ProfileResultTreeModel::rowCount(const QModelIndex& parent) const
{
    // Holes carry a count of 0, so a page that is not loaded shows no rows.
    if (!parent.isValid())
        return m_qlPageOffset.isEmpty() || m_iCurrentPage < 0 || m_iCurrentPage >= m_qlPageOffset.size()
                   ? 0
                   : m_qlPageOffset.at(m_iCurrentPage).second;
    // Only the first column has children (a tree view asks it alone).
    if (parent.column() != 0)
        return 0;
    const auto* identifier = static_cast<const IndexIdentifier*>(parent.internalPointer());
    if (!identifier) {
        const int position = displayedPosition(parent.row());
        if (position < 0)
            return 0;
        const IndexIdentifier* first = identifierAt(m_qlFirstIdentifierIndexPerResult.at(position));
        if (!first) {
            APP_CRITICAL(
                kProfileResultTreeModelUnit,
                QStringLiteral("m_qlIndexIdentifier.size() < m_qlFirstIdentifierIndexPerResult[parent.row()]"));
            return 0;
        }
        if (first->iResultIndex < 0 || first->iResultIndex >= m_resultList.size()) {
            APP_CRITICAL(
                kProfileResultTreeModelUnit,
                QStringLiteral("m_resultList.size() < "
                               "m_qlIndexIdentifier[m_qlFirstIdentifierIndexPerResult[parent.row()]].iResultIndex"));
            return 0;
        }
        // Counts displayed tool groups; a placed result has at least one, because placeResult()
        // gives no position to the others.
        return m_resultList.at(first->iResultIndex).displayedToolCount();
    }
    if (identifier->iLevel != 1)
        return 0;
    if (identifier->iResultIndex < 0 || identifier->iResultIndex >= m_resultList.size()) {
        APP_CRITICAL(kProfileResultTreeModelUnit, QStringLiteral("m_resultList.size() < pIdentifier->iResultIndex"));
        return 0;
    }
    const ResultTreeData& result = m_resultList.at(identifier->iResultIndex);
    switch (result.getRowLayout()) {
    case 1:
        return 0;
    case 2:
        // With iStepSelection 1 the top row has no children. Otherwise the lines of group 0 hang
        // directly below it, since this layout has no group rows of its own.
        return m_profile.iStepSelection == 1 ? 0 : result.visibleRowCount(0);
    default:
        // In the three-level tree the parent is a group row, and its row number is the group
        // number.
        return result.visibleRowCount(parent.row());
    }
}

int ProfileResultTreeModel::columnCount(const QModelIndex&) const
{
    return m_columnKeys.size();
}

// An index with an identifier is answered by the result's data() for that group or line; one
// without is a result row, found through the page table and answered by resultColumnData(). The
// column number is first turned into the profile's column, as the views count the shown columns
// alone.
QVariant ProfileResultTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (index.column() < 0 || index.column() >= m_columnEnums.size()) {
        APP_CRITICAL(kProfileResultTreeModelUnit, QStringLiteral("m_columnEnums.size() < index.column()"));
        return QVariant();
    }
    const Enum_ProfileColumn column = m_columnEnums.at(index.column());
    const bool lastStep = m_profile.iStepSelection == 1;
    const bool trend = m_profile.bShowTrend;
    const auto* identifier = static_cast<const IndexIdentifier*>(index.internalPointer());
    if (identifier) {
        if (identifier->iResultIndex < 0 || identifier->iResultIndex >= m_resultList.size()) {
            APP_CRITICAL(kProfileResultTreeModelUnit, QStringLiteral("pIdentifier->iResultIndex > m_resultList"));
            return QVariant();
        }
        return m_resultList.at(identifier->iResultIndex).data(*identifier, index.row(), column, role, lastStep, trend);
    }
    if (m_iCurrentPage < 0 || m_iCurrentPage >= m_qlPageOffset.size()) {
        APP_CRITICAL(kProfileResultTreeModelUnit, QStringLiteral("(m_qlPageOffset.size() < m_iCurrentPage"));
        return QVariant();
    }
    const int position = index.row() + m_qlPageOffset.at(m_iCurrentPage).first;
    if (position < 0 || position >= m_qlFirstIdentifierIndexPerResult.size()) {
        APP_CRITICAL(kProfileResultTreeModelUnit,
                     QStringLiteral("m_qlFirstIdentifierIndexPerResult.size() < (index.row() + "
                                    "m_qlPageOffset[m_iCurrentPage].first)"));
        return QVariant();
    }
    const IndexIdentifier* first = identifierAt(m_qlFirstIdentifierIndexPerResult.at(position));
    if (!first) {
        APP_CRITICAL(kProfileResultTreeModelUnit,
                     QStringLiteral("m_qlIndexIdentifier.size() > m_qlFirstIdentifierIndexPerResult[index.row() + "
                                    "m_qlPageOffset[m_iCurrentPage].first]"));
        return QVariant();
    }
    if (first->iResultIndex < 0 || first->iResultIndex >= m_resultList.size()) {
        APP_CRITICAL(
            kProfileResultTreeModelUnit,
            QStringLiteral("m_resultList.size() < m_qlIndexIdentifier[m_qlFirstIdentifierIndexPerResult[index.row() "
                           "+ m_qlPageOffset[m_iCurrentPage].first]].iResultIndex"));
        return QVariant();
    }
    return m_resultList.at(first->iResultIndex).resultColumnData(column, role, lastStep, trend);
}

// Needs no model, just the key and number of a column. Besides text and icon it answers three
// roles of its own, so that a header view can ask for the key, the column number and whether the
// column can be filtered without reading the translated title.
QVariant ProfileResultTreeModel::headerValue(const QString& key, int column, int role)
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return headerText(key);
    case Qt::DecorationRole:
        if (ProfileColumns::isFilterableColumn(column))
            return SharedIcons::icon(QStringLiteral(":/img/icones/hBar.png"));
        return QVariant();
    case HeaderKeyRole:
        return key;
    case HeaderColumnRole:
        return column;
    case HeaderFilterableRole:
        return ProfileColumns::isFilterableColumn(column);
    default:
        return QVariant();
    }
}

QVariant ProfileResultTreeModel::headerData(int section, Qt::Orientation, int role) const
{
    if (section < 0 || section >= m_columnKeys.size() || section >= m_columnEnums.size())
        return QVariant();
    return headerValue(m_columnKeys.at(section), m_columnEnums.at(section), role);
}

Qt::ItemFlags ProfileResultTreeModel::flagsOf(int column, int curveColumn)
{
    if (column == curveColumn)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

Qt::ItemFlags ProfileResultTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // indexOf() gives -1 when the profile does not show the curve column; no valid index has that
    // column, so nothing becomes checkable.
    return flagsOf(index.column(), m_columnEnums.indexOf(PROFILE_COL_CURVES_SELECTION));
}

// The value passed is not stored. An edit of the curve column goes out as sg_selectCurve, and an
// edit of another column has no effect.
bool ProfileResultTreeModel::setData(const QModelIndex& index, const QVariant&, int)
{
    if (index.isValid() && index.column() < m_columnEnums.size()
        && m_columnEnums.at(index.column()) == PROFILE_COL_CURVES_SELECTION)
        emit sg_selectCurve(index);
    return true;
}

// ---- lookups -------------------------------------------------------------------------------------------------

ResultTreeData ProfileResultTreeModel::getResultFromRow(const int& row) const
{
    if (m_iCurrentPage < 0 || m_iCurrentPage >= m_qlPageOffset.size()) {
        APP_CRITICAL(kProfileResultTreeModelUnit, QStringLiteral("m_qlPageOffset.size() < m_iCurrentPage"));
        return ResultTreeData();
    }
    const int position = row + m_qlPageOffset.at(m_iCurrentPage).first;
    if (row < 0 || position < 0 || position >= m_qlFirstIdentifierIndexPerResult.size()) {
        APP_CRITICAL(
            kProfileResultTreeModelUnit,
            QStringLiteral("m_qlFirstIdentifierIndexPerResult.size() < (row + m_qlPageOffset[m_iCurrentPage].first)"));
        return ResultTreeData();
    }
    const IndexIdentifier* first = identifierAt(m_qlFirstIdentifierIndexPerResult.at(position));
    if (!first || first->iResultIndex < 0 || first->iResultIndex >= m_resultList.size()) {
        APP_CRITICAL(kProfileResultTreeModelUnit,
                     QStringLiteral("m_resultList.size() < m_qlIndexIdentifier[m_qlFirstIdentifierIndexPerResult[row + "
                                    "m_qlPageOffset[m_iCurrentPage].first]].iResultIndex"));
        return ResultTreeData();
    }
    return m_resultList.at(first->iResultIndex);
}

// resultIndex counts all loaded results, hidden ones included, whereas the row of
// getResultFromRow() counts the displayed results of the shown page. The two numbers are not
// interchangeable.
ResultTreeData ProfileResultTreeModel::getResult(const int& resultIndex) const
{
    if (resultIndex < 0 || resultIndex >= m_resultList.size()) {
        APP_CRITICAL(kProfileResultTreeModelUnit, QStringLiteral("m_resultList.size() < resultIndex"));
        return ResultTreeData();
    }
    return m_resultList.at(resultIndex);
}

// Before everything is loaded the number comes from the record count of the query, afterwards from
// the table. Without a thread the count is 0, and so is the result.
int ProfileResultTreeModel::pageCount() const
{
    return ProfileResultPages::pageCount(isAllLoaded(), m_qlPageOffset.size(),
                                         m_rowMaker ? m_rowMaker->recordCount() : 0, m_iPageSize);
}

int ProfileResultTreeModel::pageSize() const
{
    return m_iPageSize;
}

int ProfileResultTreeModel::currentPage() const
{
    return m_iCurrentPage;
}

// Gives the section of the column among those the profile shows, or -1 when it is not shown.
int ProfileResultTreeModel::columnOfKey(const QString& key) const
{
    return m_columnKeys.indexOf(key);
}

QString ProfileResultTreeModel::selectionControllerName() const
{
    return m_controller.name;
}

QString ProfileResultTreeModel::headerText(const QString& key)
{
    return ProfileColumns::headerText(key);
}

// Turns a column key into what the statement orders by. The three date and time keys are all read
// from the one attribute res_date; other keys are taken as attribute names unchanged.
QString ProfileResultTreeModel::sortAttributeOfKey(const QString& key)
{
    // The date column: the day first (the date indexes give the rows in that order, so only the results of one
    // day are sorted on), then the stored date and time, so that the results of a day stand in their time order.
    if (key == QLatin1String("res_date"))
        return QStringLiteral(" date(res_date), res_date");
    if (key == QLatin1String("res_time"))
        return QStringLiteral(" time(res_date)");
    if (key == QLatin1String("res_date_time"))
        return QStringLiteral(" res_date");
    return key;
}

// Sets a match function but no values. The model's addFilter() treats a filter without values as a
// removal, so installLastStepFilter() gives this one straight to the factory.
Filter ProfileResultTreeModel::lastStepFilter()
{
    Filter filter;
    filter.match = &filterIsTrue;
    return filter;
}

ResultToolRowHybridFilterFactory* ProfileResultTreeModel::filterFactory()
{
    return &m_filterFactory;
}

ResultRowMakerThread* ProfileResultTreeModel::rowMaker() const
{
    return m_rowMaker;
}

const sCustomViewProfile& ProfileResultTreeModel::profile() const
{
    return m_profile;
}

const ControllerDataStruct& ProfileResultTreeModel::controller() const
{
    return m_controller;
}

const QStringList& ProfileResultTreeModel::columnKeys() const
{
    return m_columnKeys;
}

const QList<Enum_ProfileColumn>& ProfileResultTreeModel::columnEnums() const
{
    return m_columnEnums;
}

const QList<QPair<int, int>>& ProfileResultTreeModel::pageTable() const
{
    return m_qlPageOffset;
}

int ProfileResultTreeModel::resultCount() const
{
    return m_resultList.size();
}

// Results with at least one displayed tool group, over all loaded pages and not just the shown
// one; resultCount() adds the hidden ones.
int ProfileResultTreeModel::displayedResultCount() const
{
    return m_qlFirstIdentifierIndexPerResult.size();
}

// ---- pages ---------------------------------------------------------------------------------------------------

int ProfileResultTreeModel::pageReorganize()
{
    if (m_iPageSize < 1) {
        APP_CRITICAL(kProfileResultTreeModelUnit, QStringLiteral("Page size is null."));
        return 0;
    }
    // Makes the table from the displayed results that are loaded, so holes for pages not loaded
    // yet are lost. A caller that still needs them has to append them again, as setPageSize()
    // does.
    return ProfileResultPages::reorganize(m_qlPageOffset, m_qlFirstIdentifierIndexPerResult.size(), m_iPageSize);
}

int ProfileResultTreeModel::lastLoadedPage() const
{
    return ProfileResultPages::lastLoadedPage(m_qlPageOffset);
}

bool ProfileResultTreeModel::hasHolePage() const
{
    return ProfileResultPages::hasHolePage(m_qlPageOffset);
}

int ProfileResultTreeModel::insertPosition(int page, int currentPage) const
{
    return ProfileResultPages::insertPosition(m_qlPageOffset, page, currentPage, m_iPageSize);
}

bool ProfileResultTreeModel::isLoadingPageEmpty() const
{
    return ProfileResultPages::isLoadingPageEmpty(m_qlPageOffset, m_iLoadingPage);
}

// Hidden results count too: the list can be non-empty while no row is shown.
bool ProfileResultTreeModel::isResultListEmpty() const
{
    return m_resultList.isEmpty();
}

// ---- placing results -----------------------------------------------------------------------------------------

void ProfileResultTreeModel::beginSelection(const ControllerDataStruct& controller)
{
    m_qlPageOffset.clear();
    m_qlPageOffset.append(qMakePair(0, 0));
    // The count of a query without row-side filters is that of what it shows (the SQL-side filters are in
    // the count too): one hole a page. Under a row-side filter only loading tells how many pages there are.
    if (!m_filterFactory.isFiltered()) {
        m_qlPageOffset.clear();
        // With 45 records and pages of 10 this gives five holes. While the count has not come it
        // is 0: the table stays empty, placeResult() adds pages as results arrive, and
        // setRecordCount() adds the rest.
        const int pages = pageCount();
        for (int p = 0; p < pages; ++p)
            m_qlPageOffset.append(qMakePair(-1, 0));
    }
    // placeResult() points each result at this copy, so it has to be in place before the first
    // result is placed.
    m_controller = controller;
    m_iLoadingPage = 0;
    m_iLoadedInPage = 0;
}

// For results given as plain rows, which are tested here. A row that comes in hidden stays hidden,
// since the filters are not asked about it. The common part is attached before the test, so a
// filter can look at it.
int ProfileResultTreeModel::appendResult(const CommonResultDataStruct& common, QList<ResultToolRow> rows)
{
    for (ResultToolRow& row : rows) {
        row.psCommonResultPart = &common;
        row.isVisible = row.isVisible && m_filterFactory.applyFilters(row);
    }
    return placeResult(ResultTreeData(&m_controller, common, rows), true, 0, 0);
}

// resultIndex is the place among all loaded results, rowIndex the one among displayed results.
// What stands behind is not renumbered here; after a middle insert that takes shiftIdentifiers()
// and shiftPageOffsets().
int ProfileResultTreeModel::insertResult(const CommonResultDataStruct& common, QList<ResultToolRow> rows,
                                         int resultIndex, int rowIndex)
{
    for (ResultToolRow& row : rows) {
        row.psCommonResultPart = &common;
        row.isVisible = row.isVisible && m_filterFactory.applyFilters(row);
    }
    return placeResult(ResultTreeData(&m_controller, common, rows), false, resultIndex, rowIndex);
}

// Results built by the thread already passed its row check, so their lines are not tested a second
// time.
int ProfileResultTreeModel::appendResult(ResultTreeData result)
{
    return placeResult(std::move(result), true, 0, 0);
}

int ProfileResultTreeModel::insertResult(ResultTreeData result, int resultIndex, int rowIndex)
{
    return placeResult(std::move(result), false, resultIndex, rowIndex);
}

// The one place where a result enters the lists. It returns 1 when the result got a displayed
// position and 0 when it is hidden.
int ProfileResultTreeModel::placeResult(ResultTreeData result, bool append, int resultIndex, int rowIndex)
{
    // The controller record of the rows is the model's own (the builder's copy may change with its next query).
    result.setControllerRecord(&m_controller);
    if (append)
        resultIndex = m_resultList.size();
    resultIndex = qBound(0, resultIndex, m_resultList.size());
    m_resultList.insert(resultIndex, result);
    const ResultTreeData& placed = m_resultList.at(resultIndex);
    // A hidden result stays in m_resultList without identifiers or position, so that a later
    // re-test can show it without loading it again.
    if (placed.displayedToolCount() == 0)
        return 0;
    if (append || rowIndex >= m_qlFirstIdentifierIndexPerResult.size()) {
        rowIndex = m_qlFirstIdentifierIndexPerResult.size();
        // Records where the result's run is about to begin, so it has to come before
        // appendIndexIdentifiers() makes the list longer.
        m_qlFirstIdentifierIndexPerResult.append(m_qlIndexIdentifier.size());
    } else {
        rowIndex = qMax(0, rowIndex);
        // Only this list is kept in display order. The identifiers of an inserted result still go
        // to the end of m_qlIndexIdentifier, so that existing runs keep their places and the
        // stored run starts stay valid.
        m_qlFirstIdentifierIndexPerResult.insert(rowIndex, m_qlIndexIdentifier.size());
    }
    placed.appendIndexIdentifiers(resultIndex, rowIndex, m_qlIndexIdentifier);

    // Count it into the loading page; a page beyond the table is appended (after holes for the pages between).
    while (m_qlPageOffset.size() < m_iLoadingPage)
        m_qlPageOffset.append(qMakePair(-1, 0));
    // A page starts at the position of its first displayed result; hidden results returned above,
    // so they never open or fill a page.
    if (m_iLoadingPage == m_qlPageOffset.size())
        m_qlPageOffset.append(qMakePair(rowIndex, 0));
    else if (m_qlPageOffset.at(m_iLoadingPage).first == -1)
        m_qlPageOffset[m_iLoadingPage] = qMakePair(rowIndex, 0);
    ++m_qlPageOffset[m_iLoadingPage].second;
    // An append counts in m_iLoadedInPage, which loadMissingRow() presets for a partly filled
    // page; an insert relies on the count in the table. Either way the next displayed result goes
    // to the following page once the current one is full.
    if (append) {
        ++m_iLoadedInPage;
        if (m_iLoadedInPage >= m_iPageSize) {
            ++m_iLoadingPage;
            m_iLoadedInPage = 0;
        }
    } else if (m_qlPageOffset.at(m_iLoadingPage).second >= m_iPageSize) {
        ++m_iLoadingPage;
    }
    return 1;
}

void ProfileResultTreeModel::shiftIdentifiers(int fromRow, int resultDelta, int rowDelta)
{
    for (int position = qMax(0, fromRow); position < m_qlFirstIdentifierIndexPerResult.size(); ++position) {
        const int first = m_qlFirstIdentifierIndexPerResult.at(position);
        if (first < 0 || first >= m_qlIndexIdentifier.size())
            continue;
        const int resultIndex = m_qlIndexIdentifier.at(first).iResultIndex;
        // The result's run of identifiers: from its first one, while they are its own (the next result's run
        // starts again at group 0, level 1).
        for (int i = first; i < m_qlIndexIdentifier.size(); ++i) {
            IndexIdentifier& identifier = m_qlIndexIdentifier[i];
            // The result index alone does not mark the end of a run. An old result with index 10
            // may be followed in the list by the run of a new one inserted at index 10, and both
            // carry 10 until the shift. A level 1 identifier of group 0 other than the first
            // therefore ends the run as well.
            if (identifier.iResultIndex != resultIndex
                || (i != first && identifier.cToolIndex == 0 && identifier.iLevel == 1))
                break;
            identifier.iResultIndex += resultDelta;
            identifier.iResultRowIndex += rowDelta;
        }
    }
}

// Holes keep their -1: it is a mark and not a position, and adding to it would make the page look
// loaded.
void ProfileResultTreeModel::shiftPageOffsets(int fromPage, int delta)
{
    for (int p = qMax(0, fromPage); p < m_qlPageOffset.size(); ++p)
        if (m_qlPageOffset.at(p).first != -1)
            m_qlPageOffset[p].first += delta;
}

// ---- clearing ------------------------------------------------------------------------------------------------

void ProfileResultTreeModel::clear()
{
    beginResetModel();
    // Filters, profile, page size and controller record are kept; what goes is everything that
    // came from loading. Results, cache and identifiers go together because they refer to each
    // other.
    m_resultList.clear();
    m_psetCache.clear();
    m_qlIndexIdentifier.clear();
    m_qlFirstIdentifierIndexPerResult.clear();
    m_qlPageOffset.clear();
    m_iLoadingPage = 0;
    m_iCurrentPage = 0;
    m_iPageAsked = -1;
    m_iLoadedInPage = 0;
    m_bAllLoaded = false;
    m_bCountAwaited = false;
    endResetModel();
    // The page number known to the views no longer holds, and a later count or load announces a
    // new one.
    emit sg_pageCount(-1, false);
}

// ---- slots of the row thread's ends --------------------------------------------------------------------------

void ProfileResultTreeModel::setRecordCount(int iRecord)
{
    // Read and reset before the early returns, so that each count uses up the flag.
    const bool awaited = m_bCountAwaited;
    m_bCountAwaited = false;
    // The count could not be made: none is shown (the rows shown are real, so it is not 0 either), and the
    // pages are those loaded.
    if (iRecord < 0) {
        emit sg_resultCount(false, m_resultList.size());
        return;
    }
    emit sg_resultCount(m_filterFactory.hasNoFilter(), iRecord);
    // A count that came after the first page (a sort, a filter): the pages behind the loaded ones become
    // holes, so that the last page can be reached, and the views learn the number of pages.
    if (m_filterFactory.isFiltered() || m_qlFirstIdentifierIndexPerResult.isEmpty() || isAllLoaded())
        return;
    // With one page of 10 loaded and a count of 45 this gives 5: four holes are appended below and
    // the views are told of five pages.
    const int pages = ProfileResultPages::pageCount(false, m_qlPageOffset.size(), iRecord, m_iPageSize);
    // The table may hold them already (it was made after the thread had counted): the views still learn them.
    if (pages <= m_qlPageOffset.size() && !awaited)
        return;
    // The rows shown stay as they are: only pages not loaded yet are added. A page move still loading keeps
    // the views on the page asked for.
    while (m_qlPageOffset.size() < pages)
        m_qlPageOffset.append(qMakePair(-1, 0));
    emit sg_pageCount(m_qlPageOffset.size(), shownPage(), true);
}

void ProfileResultTreeModel::onAllIsLoaded()
{
    emit sg_pageCount(m_qlPageOffset.size(), shownPage(), true);
}

bool ProfileResultTreeModel::isAllLoaded() const
{
    return m_rowMaker && m_bAllLoaded;
}

// ---- columns and profile -------------------------------------------------------------------------------------

void ProfileResultTreeModel::setupColumns(const sCustomViewProfile& profile)
{
    // The set of columns changes, which alters columnCount() and the meaning of each section, so
    // the views have to start afresh.
    beginResetModel();
    ProfileColumns::setupColumns(profile, m_columnKeys, m_columnEnums);
    endResetModel();
}

void ProfileResultTreeModel::installLastStepFilter()
{
    // Removed in any case and added again if the profile asks for it, so calling this twice does
    // not leave two filters.
    m_filterFactory.removeFilter(PROFILE_COL_LAST_STEP);
    if (m_profile.iStepSelection == 1)
        m_filterFactory.addFilter(PROFILE_COL_LAST_STEP, lastStepFilter());
    updateRowCheck();
}

void ProfileResultTreeModel::setProfile(sCustomViewProfile profile)
{
    APP_DEBUG(kProfileResultTreeModelUnit, QString());
    // The current sort outlives the change of profile: the loaded rows stand in that order, and no
    // new query is run here. The loaded results are just re-tested against the last-step filter.
    const QString sortAttribute = m_profile.sSortColumn;
    const bool sortAscending = m_profile.bSortAscending;
    m_profile = profile;
    m_profile.sSortColumn = sortAttribute;
    m_profile.bSortAscending = sortAscending;
    setupColumns(m_profile);
    installLastStepFilter();
    filterLastStep();
}

// Unlike setProfile() it takes over the sort of the given profile and does not re-test results
// that are already loaded.
void ProfileResultTreeModel::setProfileFromModelMaker(sCustomViewProfile profile)
{
    m_profile = profile;
    setupColumns(m_profile);
    installLastStepFilter();
}

// ---- filters -------------------------------------------------------------------------------------------------

bool ProfileResultTreeModel::addFilter(const Enum_ProfileColumn& column, const Filter& filter, bool apply)
{
    // The old filter of the column goes first, so a filter without values amounts to a removal.
    // That path returns false and does not apply anything by itself.
    m_filterFactory.removeFilter(column);
    if (filter.values.isEmpty()) {
        updateRowCheck();
        return false;
    }
    m_filterFactory.addFilter(column, filter);
    updateRowCheck();
    // With apply false a caller can set several filters and have the work of applyFilter() done
    // once at the end.
    if (m_bAutoApply && apply)
        applyFilter();
    return true;
}

void ProfileResultTreeModel::removeFilter(Enum_ProfileColumn eField, bool apply)
{
    APP_DEBUG(kProfileResultTreeModelUnit, QString::number(eField));
    const bool removed = m_filterFactory.removeFilter(eField);
    updateRowCheck();
    // Without a filter on the column nothing changed, and the costly new query or re-test is
    // spared.
    if (removed && apply && m_bAutoApply)
        applyFilter();
}

void ProfileResultTreeModel::removeFilter(Enum_ProfileColumn eField)
{
    removeFilter(eField, true);
}

bool ProfileResultTreeModel::hasFilterAt(const Enum_ProfileColumn& column) const
{
    APP_DEBUG(kProfileResultTreeModelUnit, QString::number(column));
    return m_filterFactory.hasFilter(column);
}

// Replaces the whole set and passes it to the thread's check. It neither re-tests loaded results
// nor starts a load.
void ProfileResultTreeModel::setFilters(const QMap<Enum_ProfileColumn, Filter>& filters)
{
    m_filterFactory.clear();
    for (auto it = filters.constBegin(); it != filters.constEnd(); ++it)
        m_filterFactory.addFilter(it.key(), it.value());
    updateRowCheck();
}

// Works on the loaded results alone and asks the thread for nothing, so a page can end up shorter
// than before the re-test.
void ProfileResultTreeModel::filterLastStep()
{
    APP_DEBUG(kProfileResultTreeModelUnit, QString());
    const int displayedBefore = m_qlFirstIdentifierIndexPerResult.size();
    beginResetModel();
    rebuildDisplayed();
    // The pages count displayed results: when the re-test changed how many there are, the table is made again
    // from them, so that no page reaches past the last one.
    if (m_qlFirstIdentifierIndexPerResult.size() != displayedBefore && !m_qlPageOffset.isEmpty()) {
        pageReorganize();
        // If 45 displayed results shrink to 18 while page 4 is shown, the new table has pages 0
        // and 1, and page 1 is shown.
        m_iCurrentPage = qBound(0, m_iCurrentPage, m_qlPageOffset.size() - 1);
    }
    endResetModel();
    emit refresh();
}

// Always makes the table again, unlike filterLastStep(), because its caller needs the number of
// results missing in the last page to load just those.
int ProfileResultTreeModel::filterLoadedResults()
{
    APP_DEBUG(kProfileResultTreeModelUnit, QString());
    beginResetModel();
    rebuildDisplayed();
    const int missing = pageReorganize();
    m_iCurrentPage = qBound(0, m_iCurrentPage, qMax(0, m_qlPageOffset.size() - 1));
    endResetModel();
    return missing;
}

// Has to run inside a model reset, as it discards the identifiers that open indexes point to.
// Afterwards the runs stand in display order again, whatever order earlier inserts had left them
// in.
void ProfileResultTreeModel::rebuildDisplayed()
{
    m_qlIndexIdentifier.clear();
    m_qlFirstIdentifierIndexPerResult.clear();
    for (int resultIndex = 0; resultIndex < m_resultList.size(); ++resultIndex) {
        ResultTreeData& result = m_resultList[resultIndex];
        profileResultTreeModelRetest(result, m_filterFactory);
        // A result is displayed when a tool group of it is (a passing line alone, as a tightening's summary
        // line, gives it no line to show).
        if (result.displayedToolCount() > 0) {
            m_qlFirstIdentifierIndexPerResult.append(m_qlIndexIdentifier.size());
            result.appendIndexIdentifiers(resultIndex, m_qlFirstIdentifierIndexPerResult.size() - 1,
                                          m_qlIndexIdentifier);
        }
    }
}

// ---- sorting and applying filters ----------------------------------------------------------------------------

bool ProfileResultTreeModel::sortData(int column, Qt::SortOrder order)
{
    APP_DEBUG(kProfileResultTreeModelUnit,
              QString::number(column)
                  + (order == Qt::AscendingOrder ? QStringLiteral(" ASC") : QStringLiteral(" DSC")));
    // Only a column whose title sorts (headerData's role 258): another one keeps the sort as it is, where its key,
    // of no column the statement orders by, left the statement without an order.
    if (column < 0 || column >= m_columnKeys.size() || column >= m_columnEnums.size()
        || !ProfileColumns::isFilterableColumn(m_columnEnums.at(column)))
        return false;
    APP_DEBUG(kProfileResultTreeModelUnit, QStringLiteral("column : ") + m_columnKeys.at(column));
    // Kept in the profile, from which both the row statement and the count statement take their
    // order.
    m_profile.sSortColumn = sortAttributeOfKey(m_columnKeys.at(column));
    m_profile.bSortAscending = order == Qt::AscendingOrder;
    emit sg_updatesortProfile(m_profile.sSortColumn, m_profile.bSortAscending);
    emit sg_clearSelection();
    // Also false when the statement did not change, as when the same column is sorted the same way
    // again; the rows shown then stay.
    if (!rebuildRowStatement())
        return false;
    clear();
    showLoadingWheel(profileResultTreeModelText("DCT_MOT_SORTING"), false);
    startCountedQuery();
    return true;
}

// Takes one of three ways. A changed SQL statement needs a new query. With the statement unchanged
// but holes in the table, the query is started over. Otherwise the loaded results are re-tested in
// place and the last page is filled up.
void ProfileResultTreeModel::applyFilter()
{
    APP_DEBUG(kProfileResultTreeModelUnit, QString());
    emit sg_clearSelection();
    showLoadingWheel(profileResultTreeModelText("DCT_MOT_FILTERING"), false);
    updateRowCheck();
    if (rebuildRowStatement()) {
        clear();
        startCountedQuery();
        return;
    }
    // The loaded results are not one unbroken stretch of the query, so re-testing them and
    // appending what follows would leave out the rows of the holes.
    if (hasHolePage()) {
        reload(false);
        return;
    }
    beginResetModel();
    m_iCurrentPage = 0;
    endResetModel();
    // If 17 of 30 loaded results pass, pages of 10 give (0, 10) and (10, 7), and 3 results are
    // missing.
    const int missing = filterLoadedResults();
    // The last page of the table just made gets the missing results.
    loadMissingRow(RowLoadingMode::MODE_FIRST_PAGE, missing, m_qlPageOffset.size(), m_qlPageOffset.size() - 1,
                   QString());
}

// A prepared query belongs to the driver it was made on. When that driver is gone or another
// connection has taken its place, the old query is dropped and a new one made; without an open
// database the result is null.
QSqlQuery* ProfileResultTreeModel::rowStatementQuery()
{
    QSqlDatabase* db = Datas::getInstance()->getDataBase();
    QSqlDriver* driver = db && db->isValid() && db->isOpen() ? db->driver() : nullptr;
    if (m_pRowStatement && (m_rowStatementDriver.isNull() || m_rowStatementDriver.data() != driver))
        m_pRowStatement.reset();
    if (!m_pRowStatement && driver) {
        m_pRowStatement.reset(Datas::getInstance()->createQuery(false));
        m_rowStatementDriver = driver;
    }
    return m_pRowStatement.get();
}

// False means either that no query can be had or that the text stayed the same, as when just
// row-side filters changed. True guarantees a thread and a prepared statement, on which
// startCountedQuery() relies.
bool ProfileResultTreeModel::rebuildRowStatement()
{
    QSqlQuery* query = m_rowMaker ? rowStatementQuery() : nullptr;
    if (!query) {
        APP_DEBUG(kProfileResultTreeModelUnit, QStringLiteral("Query is NULL"));
        return false;
    }
    bool changed = false;
    m_filterFactory.rebuildRowQuery(changed, m_profile.sSortColumn, m_profile.bSortAscending, query);
    if (changed)
        prepareRowStatement();
    return changed;
}

QSqlQuery* ProfileResultTreeModel::prepareRowStatement()
{
    QSqlQuery* query = rowStatementQuery();
    if (!query)
        return nullptr;
    // The factory prepares its query only when the text changed: the whole statement and all its values go
    // on the model's query here, whatever it held before (the first statement was built elsewhere).
    const ResultToolRowHybridFilterFactory::Statement statement = m_filterFactory.rowStatement(
        m_filterFactory.selectionKind(), m_filterFactory.selection(), m_filterFactory.curveMode(),
        m_profile.sSortColumn, m_profile.bSortAscending);
    // The text has to be prepared before the values are bound, as bound values belong to the
    // prepared statement.
    query->prepare(statement.text);
    for (const auto& bind : statement.binds())
        query->bindValue(bind.first, bind.second);
    return query;
}

// The caller owns the query returned and has to expect null. It carries the same filters as the
// row statement because the same factory writes both.
QSqlQuery* ProfileResultTreeModel::countStatementQuery()
{
    // Only prepared here: the row thread runs it on its own connection.
    QSqlQuery* count = Datas::getInstance()->createQuery(false);
    if (count)
        m_filterFactory.rebuildCountQuery(m_profile.sSortColumn, m_profile.bSortAscending, count);
    return count;
}

void ProfileResultTreeModel::startCountedQuery()
{
    // The count query lives until the end of this method, while the row statement stays with the
    // model for later use.
    std::unique_ptr<QSqlQuery> count(countStatementQuery());
    m_rowMaker->startWithQueryExec(m_pRowStatement.get(), count.get());
}

// ---- page size and loading everything ------------------------------------------------------------------------

void ProfileResultTreeModel::setPageSize(int iPageSize)
{
    beginResetModel();
    m_iCurrentPage = 0;
    m_iPageSize = iPageSize;
    endResetModel();
    if (m_rowMaker)
        m_rowMaker->setPageSize(iPageSize);
    emit sg_clearSelection();
    if (m_resultList.isEmpty()) {
        APP_DEBUG(kProfileResultTreeModelUnit, QStringLiteral("Model is empty"));
        return;
    }
    // Under a row-side filter the record count does not say how many results will pass, so no
    // holes are appended and the table covers what is loaded.
    if (m_filterFactory.isFiltered()) {
        APP_DEBUG(kProfileResultTreeModelUnit, QStringLiteral("Model has markup filter"));
        beginResetModel();
        const int missing = pageReorganize();
        endResetModel();
        loadMissingRow(RowLoadingMode::MODE_MISSING, missing, m_qlPageOffset.size(), m_qlPageOffset.size() - 1,
                       profileResultTreeModelText("DCT_MOT_LOADING"));
        return;
    }
    if (hasHolePage()) {
        APP_DEBUG(kProfileResultTreeModelUnit, QStringLiteral("Model has hole page"));
        reloadWithWheel(profileResultTreeModelText("DCT_MOT_LOADING"), false);
        return;
    }
    beginResetModel();
    const int missing = pageReorganize();
    // Noted before the holes are appended: the page to fill up is the last one with results. If 25
    // of 100 records are loaded and the size becomes 10, three pages hold them, 5 results are
    // missing, and seven holes follow.
    const int reorganized = m_qlPageOffset.size();
    const int pages = pageCount();
    while (m_qlPageOffset.size() < pages)
        m_qlPageOffset.append(qMakePair(-1, 0));
    endResetModel();
    loadMissingRow(RowLoadingMode::MODE_MISSING, missing, m_qlPageOffset.size(), reorganized - 1,
                   profileResultTreeModelText("DCT_MOT_LOADING"));
}

void ProfileResultTreeModel::loadAll()
{
    if (isAllLoaded()) {
        APP_DEBUG(kProfileResultTreeModelUnit, QStringLiteral("All is already loaded"));
        return;
    }
    showPage(0);
    // Loading everything appends behind the last loaded page, which cannot fill pages skipped
    // before it; with a hole the model is emptied and read from the start.
    if (hasHolePage()) {
        clear();
        emit sg_clearSelection();
        emit refresh();
        APP_DEBUG(kProfileResultTreeModelUnit, QStringLiteral("Has hole page"));
        reloadWithWheel(profileResultTreeModelText("DCT_MOT_LOADING"), true);
        return;
    }
    emit sg_clearSelection();
    // Comes before showLoadingWheel(), because refresh also closes a wheel that is already
    // connected.
    emit refresh();
    APP_DEBUG(kProfileResultTreeModelUnit, QStringLiteral("No hole page loading the next"));
    m_iLoadedInPage = 0;
    // Appending goes on behind the last loaded page. With pages 0 to 2 of size 10 loaded, page 3
    // is next and the load starts from query row 29. Under a row-side filter pages do not tell how
    // many query rows were read, so -1 is passed instead.
    m_iLoadingPage = lastLoadedPage() + 1;
    showLoadingWheel(profileResultTreeModelText("DCT_MOT_LOADING"), true);
    startLoad(RowLoadingMode(RowLoadingMode::MODE_ALL, 0,
                             m_filterFactory.isFiltered() ? -1 : m_iLoadingPage * m_iPageSize - 1, 0, m_iCurrentPage));
}

void ProfileResultTreeModel::loadAllResultScan()
{
    if (!m_rowMaker)
        return;
    m_rowMaker->setResultScan(true);
    // The return value does not matter here: prepareRowStatement() puts the complete statement on
    // the query even when the text is unchanged.
    rebuildRowStatement();
    QSqlQuery* query = prepareRowStatement();
    // The query again from its first row (the thread's clearModel() empties the model), then everything; the
    // thread counts on its own connection.
    std::unique_ptr<QSqlQuery> count(countStatementQuery());
    m_rowMaker->resetQuery(query, count.get());
    loadAll();
}

// ---- page navigation -----------------------------------------------------------------------------------------

void ProfileResultTreeModel::moveToPage(bool valid, bool exists, bool beyondTable, int page, const RowLoadingMode& load)
{
    if (!valid)
        return;
    if (exists) {
        showPage(page);
        emit sg_clearSelection();
        emit refresh();
        APP_DEBUG(kProfileResultTreeModelUnit, QStringLiteral("Page exists : ") + QString::number(page));
        return;
    }
    if (beyondTable)
        APP_DEBUG(kProfileResultTreeModelUnit, QStringLiteral("missing page : ") + QString::number(page));
    APP_DEBUG(kProfileResultTreeModelUnit, QStringLiteral("Page need to be loaded : ") + QString::number(page));
    // Results that get appended go into this page, so it is set before the load starts.
    m_iLoadingPage = page;
    showLoadingWheel(profileResultTreeModelText("DCT_MOT_LOADING"), false);
    startLoad(load);
    // After startLoad(), which resets it to -1. The page shown stays the same until the thread
    // reports the page loaded; only then does showPage() switch to it.
    m_iPageAsked = page;
}

// The page decides which rows the model has, so the switch is a reset. It also ends a page move
// that was still waiting.
void ProfileResultTreeModel::showPage(int page)
{
    beginResetModel();
    m_iCurrentPage = page;
    m_iPageAsked = -1;
    endResetModel();
    emit sg_currentPage(page);
}

// Sent along with a new page count, so that views already on the page asked for are not thrown
// back while it loads.
int ProfileResultTreeModel::shownPage() const
{
    return m_iPageAsked >= 0 ? m_iPageAsked : m_iCurrentPage;
}

namespace {

RowLoadingMode profileResultTreeModelLoad(const ProfileResultPages::Move& move)
{
    RowLoadingMode load;
    // ProfileResultPages gives the mode as a plain number, 0 or 4, so its numbers have to agree
    // with the values of this enumeration.
    load.mode = static_cast<RowLoadingMode::Mode>(move.mode);
    load.rowCount = move.rowCount;
    load.firstQueryRow = move.firstQueryRow;
    load.firstModelRow = move.firstModelRow;
    load.page = move.page;
    return load;
}

} // namespace

// Serves both the views and the thread's report that a page is loaded; in the second case the page
// exists by now and is simply shown. An invalid move gives an empty load, which moveToPage() never
// starts.
void ProfileResultTreeModel::loadPage(int iPage)
{
    const ProfileResultPages::Move move = ProfileResultPages::loadPage(m_qlPageOffset, iPage, m_iCurrentPage,
                                                                       m_iPageSize);
    moveToPage(move.valid, move.exists, move.beyondTable, move.page, profileResultTreeModelLoad(move));
}

// Can go one page past the table, for as long as the number of pages is not known, as under a
// row-side filter.
void ProfileResultTreeModel::nextPage()
{
    const ProfileResultPages::Move move = ProfileResultPages::nextPage(m_qlPageOffset, m_iCurrentPage, m_iPageSize);
    moveToPage(move.valid, move.exists, move.beyondTable, move.page, profileResultTreeModelLoad(move));
}

void ProfileResultTreeModel::previousPage()
{
    const ProfileResultPages::Move move = ProfileResultPages::previousPage(m_qlPageOffset, m_iCurrentPage, m_iPageSize);
    moveToPage(move.valid, move.exists, move.beyondTable, move.page, profileResultTreeModelLoad(move));
}

// The last entry is often a hole made from the record count, and the move then loads that page
// without those before it.
void ProfileResultTreeModel::lastPage()
{
    const ProfileResultPages::Move move = ProfileResultPages::lastPage(m_qlPageOffset, m_iCurrentPage, m_iPageSize);
    moveToPage(move.valid, move.exists, move.beyondTable, move.page, profileResultTreeModelLoad(move));
}

void ProfileResultTreeModel::firstPage()
{
    // Shown directly, without working out a move; with an empty table rowCount() simply gives 0.
    showPage(0);
    emit sg_clearSelection();
    emit refresh();
}

// ---- loads ---------------------------------------------------------------------------------------------------

void ProfileResultTreeModel::loadMissingRow(int mode, int missing, int pageCount, int page, const QString& text)
{
    const bool filtered = m_filterFactory.isFiltered();
    // The last page is full already. No reply will come, so the views are notified here, in the
    // way that suits the mode, and the wheel that applyFilter() may have shown is closed.
    if (missing <= 0) {
        emit sg_pageCount(pageCount, !filtered);
        switch (mode) {
        case RowLoadingMode::MODE_FIRST_PAGE:
            emit updated(this);
            break;
        case RowLoadingMode::MODE_MISSING:
            emit refresh();
            break;
        case RowLoadingMode::MODE_INTERVAL:
        case RowLoadingMode::MODE_NEXT:
        case RowLoadingMode::MODE_NEXT_PAGE:
            emit sg_clearSelection();
            emit refresh();
            break;
        default:
            break;
        }
        emit sg_stopLoadingWheel();
        return;
    }
    APP_DEBUG(kProfileResultTreeModelUnit, QStringLiteral("Model need more results"));
    int firstQueryRow = 0;
    if (page != 0) {
        m_iLoadingPage = page;
        firstQueryRow = page * m_iPageSize - missing - 1;
    } else {
        m_iLoadingPage = 0;
        firstQueryRow = m_resultList.size();
    }
    // With pages of 10 and 3 missing the counter starts at 7, so placeResult() moves to the next
    // page after three displayed results.
    m_iLoadedInPage = m_iPageSize - missing;
    // An empty text means that the caller has already put up a wheel.
    if (!text.isEmpty())
        showLoadingWheel(text, false);
    RowLoadingMode load;
    load.mode = static_cast<RowLoadingMode::Mode>(mode);
    load.rowCount = missing;
    load.firstQueryRow = firstQueryRow;
    load.firstModelRow = 0;
    load.page = m_iLoadingPage;
    startLoad(load);
    emit sg_pageCount(filtered ? page : pageCount, !filtered);
}

// Starts over with the query as it is: either everything in one interval or, by restart(), as a
// fresh run of the query.
void ProfileResultTreeModel::reload(bool all)
{
    clear();
    m_iLoadingPage = 0;
    m_iLoadedInPage = 0;
    if (!m_rowMaker)
        return;
    if (all) {
        // Every row from the first row of the query: an interval from before the first row into the empty
        // model, as long as the query has rows (the record count bounds the displayed results).
        startLoad(RowLoadingMode(RowLoadingMode::MODE_INTERVAL, qMax(1, m_rowMaker->recordCount()), -1, 0, 0));
    } else {
        m_rowMaker->restart();
    }
}

void ProfileResultTreeModel::reloadWithWheel(const QString& text, bool all)
{
    // Sent first, because refresh closes connected wheels and would otherwise take away the new
    // one at once.
    emit refresh();
    showLoadingWheel(text, all);
    reload(all);
}

void ProfileResultTreeModel::setWaitBoxOwner(QWidget* widget)
{
    m_waitBoxOwner = widget;
}

void ProfileResultTreeModel::showLoadingWheel(const QString& text, bool withAbort)
{
    QWidget* over = UserAsker::boxOwner(m_waitBoxOwner);
    // No pointer to the wheel is kept. It is closed by signals of the thread or of this model, so
    // each path that shows one has to end in one of the signals connected below.
    auto* wheel = new LoadingWheel(over, withAbort);
    BoxPlace::keepOver(*wheel, over);
    wheel->setText(text);
    if (m_rowMaker) {
        connect(m_rowMaker, &ResultRowMakerThread::loadingStopped, wheel, &LoadingWheel::ondestroy);
        connect(m_rowMaker, &ResultRowMakerThread::sg_aborted, wheel, &LoadingWheel::ondestroy);
        connect(m_rowMaker, &ResultRowMakerThread::loadingPercentage, wheel, &LoadingWheel::percentage);
        connect(wheel, &LoadingWheel::sg_abort, m_rowMaker, &ResultRowMakerThread::stopLoading);
    }
    connect(this, &ProfileResultTreeModel::refresh, wheel, &LoadingWheel::ondestroy);
    connect(this, &ProfileResultTreeModel::sg_stopLoadingWheel, wheel, &LoadingWheel::ondestroy);
    // The wheel is the context of the connection, so the lambda is no longer called once the wheel
    // is gone. It keeps the text to put it back when the wait for the file ends.
    connect(this, &ProfileResultTreeModel::sg_fileHeld, wheel,
            [wheel, text](bool held) { wheel->setText(held ? LoadingWheel::heldFileText() : text); });
    wheel->show();
}

// Loads described by a RowLoadingMode go through here; new queries and restarts go to the thread
// directly.
void ProfileResultTreeModel::startLoad(const RowLoadingMode& mode)
{
    // Any other load gives up the page move that waited.
    m_iPageAsked = -1;
    if (m_rowMaker)
        m_rowMaker->startFrom(mode);
}

#include "moc_ProfileResultTreeModel.cpp"
