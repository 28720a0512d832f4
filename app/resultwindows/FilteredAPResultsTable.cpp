/*
 * Fills a row's list cell with the results of its assembly process, and its result cell with the
 * one clicked in that list. setModel swaps the model and afterSetModel hooks its signals;
 * createApTree then sends list requests to the loader, and onAPTreeItemClicked sends result
 * requests. Answers come back queued to onLoaderReply, which compares their token with the one
 * stored for the row before showResultList or showResult touches a cell. Whatever replaces the
 * rows must therefore cancel the loader and clear both token maps.
 */
#include "utils/AppLog.h"

#include "resultwindows/FilteredAPResultsTable.h"

#include "database/AssemblyProcessResultReads.h"
#include "database/Datas.h"
#include "resultmodels/AssemblyProcessTableModel.h"
#include "resultmodels/ResultsTreeModel.h"
#include "resultwindows/InternalTableTree.h"
#include "resultwindows/ResultTableViewForm.h"
#include "resultwindows/StoredDateTimeDelegate.h"
#include "resultwindows/TableRowSelection.h"
#include "settings/Settings.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStackedWidget>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTableWidgetItem>

#include <memory>

namespace {

const char* const kFilteredAPResultsTableUnit = "FilteredAPResultsTable";

// These names must match the field names of the model's statement. columnIndex looks the columns
// up by them, and the code takes a negative answer as a missing column: createApTree then sends no
// request and treeAt returns null.
const QString kApListField = QStringLiteral("ap_GUID");
const QString kApResultField = QStringLiteral("GUID");
const QString kApNameField = QStringLiteral("ap_name");
const QString kApDateField = QStringLiteral("ap_date");
const QString kApFirstHalfField = QStringLiteral("ap_GUIDFirstPart");
const QString kApSecondHalfField = QStringLiteral("ap_GUIDSecondPart");
const QString kApNumberField = QStringLiteral("ap_num");

// The height of a row whose trees show nothing unfolded.
constexpr int kApRestingRowHeight = 30;
// The user-role data of a listed result: its GUID text, then its number.
constexpr int kApGuidRole = Qt::UserRole;
constexpr int kApResultNumberRole = Qt::UserRole + 1;

} // namespace

FilteredAPResultsTable::FilteredAPResultsTable(QWidget* parent)
    : TableView(parent),
      m_pLoader(new FilteredAPResultsTableLoader(this)),
      m_pDateDelegate(new StoredDateTimeDelegate(this))
{
    qRegisterMetaType<ResultsTreeModel*>("ResultsTreeModel*");
    itsForm->tVResults->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The reply is emitted for the worker's reads, so it is queued and handled in the GUI event
    // loop. It can thus arrive after a cancel, which is why the token maps decide whether it
    // counts.
    connect(m_pLoader, &FilteredAPResultsTableLoader::replied, this, &FilteredAPResultsTable::onLoaderReply,
            Qt::QueuedConnection);
}

FilteredAPResultsTable::~FilteredAPResultsTable()
{
    // The worker is joined first: no reply may reach a table being taken down.
    delete m_pLoader;
    m_pLoader = nullptr;
}

QString FilteredAPResultsTable::modelStatement(const QString& whereClause)
{
    return AssemblyProcessResultReads::tableStatement(whereClause);
}

QStringList FilteredAPResultsTable::hiddenFields()
{
    // The columns are hidden, not dropped from the statement, because createApTree reads both
    // halves from the model to build its request.
    return {kApFirstHalfField, kApSecondHalfField};
}

void FilteredAPResultsTable::feedModel(AssemblyProcessTableModel* model, const QString& whereClause,
                                       const QMap<QString, QVariant>& boundValues)
{
    if (model)
        model->setStatement(modelStatement(whereClause), boundValues, !whereClause.isEmpty());
}

void FilteredAPResultsTable::setModel(AssemblyProcessTableModel* model, bool keepFilters)
{
    APP_DEBUG(kFilteredAPResultsTableUnit, QString());
    // createApTree sends nothing while this is false, so it must be set before afterSetModel asks
    // for the lists.
    m_bRowsReady = true;
    if (!keepFilters)
        clearTreeFilters();
    TableRowSelection* body = itsForm->tVResults;
    // The disconnect also removes the lambdas that afterSetModel connected, because they have this
    // table as their context object. Without it, setting the same model twice would run them twice
    // per signal, and a replaced model would still drive the table.
    if (QAbstractItemModel* previous = getModel()) {
        emit clearResult();
        disconnect(previous, nullptr, this, nullptr);
    }
    // What was asked for the rows shown so far is of no use any more.
    m_pLoader->cancel();
    m_resultTokens.clear();
    m_listTokens.clear();
    m_pSelectedTree = nullptr;
    m_pLastClickedTree = nullptr;
    if (model) {
        itsForm->stackedWidget->setCurrentIndex(ResultTableViewForm::PageResult);
        // Taking the model off first makes the view drop the embedded trees of the old rows, even
        // when the same model is set again. createApTree skips a row that still has a list tree,
        // so leftovers would keep old lists on show.
        body->setModel(nullptr);
        beforeSetModel(model);
        body->setModel(model);
    } else {
        itsForm->stackedWidget->setCurrentIndex(ResultTableViewForm::PageWait);
    }
    afterSetModel(model);
}

void FilteredAPResultsTable::setModel(AssemblyProcessTableModel* model)
{
    setModel(model, false);
}

void FilteredAPResultsTable::setModelForSpindle(AssemblyProcessTableModel* model, int spindleId)
{
    m_bRowsReady = true;
    clearTreeFilters();
    auto* filter = new Filter;
    filter->values.insert(QStringLiteral("Value"), spindleId);
    filter->values.insert(QStringLiteral("parameter"), QStringLiteral("SpindleID"));
    filter->operators.insert(QStringLiteral("Value"), QStringLiteral("="));
    m_qlFilters.append(filter);
    // keepFilters must be true here, or setModel would drop the filter just added. showResult
    // hands it to the result model later: for spindle 3 that is addFilter with "SpindleID", Value
    // 3 and operator "=".
    setModel(model, true);
}

void FilteredAPResultsTable::setModelForSpindle(AssemblyProcessTableModel* model, const QString& spindleSerial,
                                                int spindleId)
{
    m_bRowsReady = true;
    clearTreeFilters();
    auto* serial = new Filter;
    serial->values.insert(QStringLiteral("Value"), spindleSerial);
    serial->values.insert(QStringLiteral("parameter"), QStringLiteral("SpindleSerial"));
    serial->operators.insert(QStringLiteral("Value"), QStringLiteral("="));
    m_qlFilters.append(serial);
    auto* spindle = new Filter;
    spindle->values.insert(QStringLiteral("Value"), spindleId);
    spindle->values.insert(QStringLiteral("parameter"), QStringLiteral("SpindleID"));
    spindle->operators.insert(QStringLiteral("Value"), QStringLiteral("="));
    m_qlFilters.append(spindle);
    setModel(model, true);
}

void FilteredAPResultsTable::setFilters(const QMap<Enum_ProfileColumn, struct_FilterConfiguration>&, bool) {}

QMap<Enum_ProfileColumn, struct_FilterConfiguration> FilteredAPResultsTable::getFilters()
{
    return {};
}

void FilteredAPResultsTable::beforeSetModel(AssemblyProcessTableModel*) {}

void FilteredAPResultsTable::afterSetModel(AssemblyProcessTableModel* model)
{
    QTableWidget* filter = itsForm->tWdgFilter;
    // The process's date as the other views show dates, not as it is stored.
    if (m_iDateColumn >= 0)
        itsForm->tVResults->setItemDelegateForColumn(m_iDateColumn, nullptr);
    // The date column may sit elsewhere in the new model, so the delegate was taken off the old
    // column first. -1 means that no column carries it, as when the model has no date field.
    m_iDateColumn = model ? columnIndex(model, kApDateField) : -1;
    if (m_iDateColumn >= 0)
        itsForm->tVResults->setItemDelegateForColumn(m_iDateColumn, m_pDateDelegate);
    if (!model) {
        filter->setColumnCount(0);
        return;
    }
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex& parent, int first, int last) { rowsAboutToBeInserted(parent, first, last); });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        onEndAboutRowInserted(first, last);
        for (int row = first; row <= last; ++row)
            createApTree(QString(), row);
    });
    // A model run again (sorted, filtered) shows other processes in its rows: the rows' trees went with the
    // reset, and what was asked for them is of no use.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        m_pLoader->cancel();
        m_resultTokens.clear();
        m_listTokens.clear();
        m_pSelectedTree = nullptr;
        m_pLastClickedTree = nullptr;
        emit clearResult();
        // The view connected its own reset handling when the model was set, before this lambda, so
        // its embedded trees are already gone here. If they were not, createApTree would take the
        // rows for filled and ask for nothing.
        requestResultLists();
    });

    // The header row carries the column titles of the shown fields.
    const int columns = model->columnCount();
    filter->setColumnCount(columns);
    for (int i = 0; i < columns; ++i)
        filter->setHorizontalHeaderItem(
            i, new QTableWidgetItem(model->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString()));
    for (const QString& field : hiddenFields()) {
        const int column = columnIndex(field);
        if (column >= 0) {
            itsForm->tVResults->setColumnHidden(column, true);
            filter->setColumnHidden(column, true);
        }
    }
    requestResultLists();
    copyColumnWidths();
    adjustFilterTable();
}

void FilteredAPResultsTable::requestResultLists()
{
    AssemblyProcessTableModel* model = tableModel();
    if (!model)
        return;
    const int rows = model->rowCount();
    for (int row = 0; row < rows; ++row) {
        itsForm->tVResults->setRowHeight(row, kApRestingRowHeight);
        createApTree(QString(), row);
    }
}

void FilteredAPResultsTable::createApTree(QString, int row)
{
    AssemblyProcessTableModel* model = tableModel();
    if (!model || itsForm->tVResults->isRowHidden(row) || !m_bRowsReady)
        return;
    const int listColumn = columnIndex(kApListField);
    const int firstColumn = columnIndex(kApFirstHalfField);
    const int secondColumn = columnIndex(kApSecondHalfField);
    const int numberColumn = columnIndex(kApNumberField);
    if (listColumn < 0 || firstColumn < 0 || secondColumn < 0 || numberColumn < 0)
        return;
    // A row whose list is shown or already on its way is left alone, so repeated calls for one row
    // cost no second read.
    if (itsForm->tVResults->indexWidget(model->index(row, listColumn)) || m_listTokens.contains(row))
        return;
    FilteredAPResultsTableLoader::Request request;
    request.kind = FilteredAPResultsTableLoader::Request::ListResults;
    // Both kinds of request draw from one counter, whose first token is 1. A row without an entry
    // in a token map yields 0 from QHash::value, so it can't match a reply by accident.
    request.token = ++m_lastToken;
    request.row = row;
    request.apFirst = model->index(row, firstColumn).data().toString();
    request.apSecond = model->index(row, secondColumn).data().toString();
    request.apNum = model->index(row, numberColumn).data().toInt();
    m_listTokens.insert(row, request.token);
    m_pLoader->request(request);
}

void FilteredAPResultsTable::killLoadingThread()
{
    m_pLoader->cancel();
    m_resultTokens.clear();
    m_listTokens.clear();
}

bool FilteredAPResultsTable::isLoading() const
{
    return !m_resultTokens.isEmpty() || !m_listTokens.isEmpty();
}

InternalTableTree* FilteredAPResultsTable::treeAt(int row, const QString& field) const
{
    AssemblyProcessTableModel* model = tableModel();
    const int column = columnIndex(field);
    if (!model || column < 0)
        return nullptr;
    return qobject_cast<InternalTableTree*>(itsForm->tVResults->indexWidget(model->index(row, column)));
}

void FilteredAPResultsTable::onChangeDataBase()
{
    // Another file: what the worker reads for the rows shown is of no use.
    killLoadingThread();
}

InternalTableTree* FilteredAPResultsTable::resultTree(int row)
{
    if (InternalTableTree* tree = treeAt(row, kApResultField))
        return tree;
    AssemblyProcessTableModel* model = tableModel();
    const int column = columnIndex(kApResultField);
    if (!model || column < 0)
        return nullptr;
    // The tree starts without a parent because setIndexWidget below hands it to the view, which
    // deletes it when the model is reset or the cell gets another widget.
    auto* tree = new InternalTableTree(row, column, nullptr);
    connect(tree, &InternalTableTree::verticalRange, this, &FilteredAPResultsTable::onTreeExpand);
    connect(tree, &QTreeView::collapsed, this, &FilteredAPResultsTable::onTreeCollapse);
    connect(tree, &MultiSelectTreeView::selectionListChanged, this, &FilteredAPResultsTable::onSelectFromTree);
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree->header()->hide();
    itsForm->tVResults->setIndexWidget(model->index(row, column), tree);
    return tree;
}

// Turns a click in a list tree into a result request. The row comes from sender(), so this has to
// run as a slot of that tree's signal; a plain call without a sender returns at once.
void FilteredAPResultsTable::onAPTreeItemClicked(QModelIndex mIndex)
{
    auto* sender = qobject_cast<InternalTableTree*>(QObject::sender());
    AssemblyProcessTableModel* model = tableModel();
    if (!sender || !model)
        return;
    const int row = sender->row();
    if (sender != m_pLastClickedTree) {
        QPointer<QWidget> previous = m_pLastClickedTree;
        m_pLastClickedTree = sender;
        if (auto* view = qobject_cast<QAbstractItemView*>(previous.data()))
            view->clearSelection();
    }
    // showResult only fills an existing tree and returns when there is none, so the result cell
    // gets its tree here, before the request goes out.
    InternalTableTree* tree = resultTree(row);
    if (!tree)
        return;
    if (!mIndex.isValid()) {
        resetRow(row, tree, sender);
        return;
    }
    const QVariant guidData = mIndex.data(kApGuidRole);
    if (!guidData.isValid()) {
        if (m_pSelectedTree)
            m_pSelectedTree->clearSelection();
        resetRow(row, tree, sender);
        return;
    }
    const QString guid = guidData.toString();
    if (guid.isEmpty()) {
        resetRow(row, tree, sender);
        return;
    }
    FilteredAPResultsTableLoader::Request request;
    request.kind = FilteredAPResultsTableLoader::Request::LoadResult;
    request.token = ++m_lastToken;
    request.row = row;
    request.guid = guid;
    const QVariant number = mIndex.data(kApResultNumberRole);
    // The number is an unsigned 32-bit value widened to 64 bits, so -1 can stand for an entry
    // without one and never equals a real number.
    request.resNum = number.isValid() ? static_cast<qint64>(number.toUInt()) : -1;
    request.apName = model->index(row, columnIndex(kApNameField)).data(Qt::DisplayRole).toString();
    // insert replaces the token of an earlier click. If clicks in row 3 got tokens 7 and 8, the
    // map holds 8; the reply to 7 is dropped by onLoaderReply and the one to 8 is shown.
    m_resultTokens.insert(row, request.token);
    m_pLoader->request(request);
}

void FilteredAPResultsTable::onLoaderReply(FilteredAPResultsTableLoader::Reply reply)
{
    const int row = reply.request.row;
    QHash<int, quint64>& tokens = reply.request.kind == FilteredAPResultsTableLoader::Request::ListResults
                                      ? m_listTokens
                                      : m_resultTokens;
    // Only the reply a row waits for counts: a later click, a stop or another model made the others stale.
    if (tokens.value(row) != reply.request.token)
        return;
    // The token goes before rowLoaded is emitted, so a listener that calls isLoading no longer
    // counts this read. Failed and empty reads also end in rowLoaded, a cancelled one doesn't.
    tokens.remove(row);
    if (reply.status == FilteredAPResultsTableLoader::Cancelled)
        return;
    if (reply.request.kind == FilteredAPResultsTableLoader::Request::ListResults)
        showResultList(reply);
    else
        showResult(reply);
    emit rowLoaded(row);
}

QString FilteredAPResultsTable::listedResultText(quint32 resNum, const QString& storedDate,
                                                 const QString& dateTimeFormat)
{
    // An empty shownText means the stored text could not be read as a date-time. Number 12 with
    // the stored text "abc" then gives "12 - abc".
    const QString shown = StoredDateTimeDelegate::shownText(storedDate, dateTimeFormat);
    return QString::number(resNum) + QStringLiteral(" - ") + (shown.isEmpty() ? storedDate : shown);
}

void FilteredAPResultsTable::showResultList(const FilteredAPResultsTableLoader::Reply& reply)
{
    AssemblyProcessTableModel* model = tableModel();
    const int row = reply.request.row;
    const int column = columnIndex(kApListField);
    if (!model || column < 0 || row >= model->rowCount())
        return;
    // A failure doesn't end here: the reply has no results then, so an empty tree goes into the
    // cell. That tree also keeps createApTree from asking for the row again until the rows are
    // reset.
    if (reply.status == FilteredAPResultsTableLoader::Failed)
        APP_DEBUG(kFilteredAPResultsTableUnit, QStringLiteral("SQL Error ") + reply.error);
    const Settings* settings = Settings::existingInstance();
    const QString dateTimeFormat = settings ? settings->getDateTimeFormat() : QStringLiteral("yyyy-MM-dd hh:mm:ss");
    auto* list = new QStandardItemModel;
    for (const FilteredAPResultsTableLoader::ResultEntry& entry : reply.results) {
        auto* item = new QStandardItem(listedResultText(entry.resNum, entry.date, dateTimeFormat));
        item->setData(entry.guid, kApGuidRole);
        item->setData(entry.resNum, kApResultNumberRole);
        item->setEditable(false);
        list->appendRow(item);
    }
    auto* tree = new InternalTableTree(row, column, nullptr);
    tree->setModel(list);
    connect(tree, &InternalTableTree::verticalRange, this, &FilteredAPResultsTable::onTreeExpand);
    connect(tree, &QTreeView::collapsed, this, &FilteredAPResultsTable::onTreeCollapse);
    connect(tree, &InternalTableTree::selectedIndex, this, &FilteredAPResultsTable::onAPTreeItemClicked);
    tree->setRootIsDecorated(false);
    itsForm->tVResults->setIndexWidget(model->index(row, column), tree);
}

void FilteredAPResultsTable::showResult(const FilteredAPResultsTableLoader::Reply& reply)
{
    const int row = reply.request.row;
    InternalTableTree* tree = treeAt(row, kApResultField);
    if (!tree)
        return;
    QWidget* list = treeAt(row, kApListField);
    if (reply.status == FilteredAPResultsTableLoader::Failed) {
        APP_DEBUG(kFilteredAPResultsTableUnit, QStringLiteral("SQL Error ") + reply.error);
        resetRow(row, tree, list);
        return;
    }
    if (reply.status == FilteredAPResultsTableLoader::NoRow) {
        APP_DEBUG(kFilteredAPResultsTableUnit, QStringLiteral("No result for this GUID"));
        resetRow(row, tree, list);
        return;
    }
    auto* results = new ResultsTreeModel;
    results->addResult(reply.markup, reply.request.guid, reply.data);
    QAbstractItemModel* old = tree->model();
    tree->setModel(nullptr);
    delete old;
    tree->setModel(results);
    for (const Filter* filter : m_qlFilters)
        results->addFilter(filter->values.value(QStringLiteral("parameter")).toString(), *filter);
    tree->expandAll();
    // The cell is as wide as the result's tree needs.
    tree->setMinimumWidth(tree->header()->length() + 2 * tree->frameWidth());
    // The tree's minimum width counts in the size hint of its column, so the sections are measured
    // again now. With a header of 240 pixels and a frame of 1 the minimum is 242.
    itsForm->tVResults->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    if (m_pSelectedTree && m_pSelectedTree != tree)
        m_pSelectedTree->clearSelection();
    // Set before the select below, whose signal arrives in onSelectFromTree: there the tree then
    // counts as the current one and nothing is cleared.
    m_pSelectedTree = tree;
    tree->selectionModel()->select(results->index(0, 0, QModelIndex()),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void FilteredAPResultsTable::resetRow(int row, InternalTableTree* tree, QWidget* sender)
{
    // A read still on its way for the row is stale now.
    m_resultTokens.remove(row);
    QAbstractItemModel* old = tree->model();
    tree->setModel(nullptr);
    // Listeners are told while the old model still exists, so they can let go of indexes or
    // pointers into it before the delete.
    emit clearResult();
    delete old;
    // A null tree limits this to the row itself. The list passed as sender is then fitted on its
    // own: a row of 30 gives it a height of 28.
    setRowHeight(row, kApRestingRowHeight, nullptr);
    if (sender)
        sender->resize(sender->width(), itsForm->tVResults->rowHeight(row) - 2);
}

void FilteredAPResultsTable::setRowHeight(int row, int height, InternalTableTree* tree)
{
    itsForm->tVResults->setRowHeight(row, height);
    if (!tree)
        return;
    tree->resize(tree->width(), height - 2);
    if (QWidget* companion = companionOf(tree))
        companion->resize(tree->width(), height - 2);
}

QWidget* FilteredAPResultsTable::companionOf(const InternalTableTree* tree) const
{
    AssemblyProcessTableModel* model = tableModel();
    const int listColumn = columnIndex(kApListField);
    if (!model || listColumn < 0)
        return nullptr;
    const int column = tree->column() == listColumn ? columnIndex(kApResultField) : listColumn;
    if (column < 0)
        return nullptr;
    return itsForm->tVResults->indexWidget(model->index(tree->row(), column));
}

void FilteredAPResultsTable::onTreeExpand(int min, int max)
{
    auto* tree = qobject_cast<InternalTableTree*>(sender());
    // Content that fits its viewport needs no room.
    if (!tree || max == min)
        return;
    // max - min is the height that doesn't fit the viewport, and it is added to the present row
    // height. A resting row of 30 with a range of 0 to 50 becomes 82, and its trees 80. Once the
    // content fits, the range is empty and the check above ends the growth.
    setRowHeight(tree->row(), itsForm->tVResults->rowHeight(tree->row()) + (max - min) + 2, tree);
}

void FilteredAPResultsTable::onTreeCollapse()
{
    auto* tree = qobject_cast<InternalTableTree*>(sender());
    if (!tree)
        return;
    QWidget* companion = companionOf(tree);
    if (!companion)
        return;
    // Folding takes the row to rest at once, even if other items stay unfolded. A tree that still
    // overflows then gets its room through onTreeExpand when it reports its new range.
    itsForm->tVResults->setRowHeight(tree->row(), kApRestingRowHeight);
    tree->resize(tree->width(), kApRestingRowHeight);
    companion->resize(tree->width(), kApRestingRowHeight);
}

void FilteredAPResultsTable::onSelectFromTree(QModelIndexList selected, QModelIndexList deselected,
                                              QModelIndex currentIndex)
{
    auto* tree = qobject_cast<QAbstractItemView*>(sender());
    if (!tree)
        return;
    if (m_pSelectedTree && m_pSelectedTree != tree) {
        // The previous tree reports its deselection through this slot too, before this tree takes over.
        QPointer<QAbstractItemView> previous = m_pSelectedTree;
        // With no tree recorded, the nested call made by clearSelection skips this block and so
        // can't recurse. It records the previous tree and emits its deselection; the line after
        // this block then puts the new tree in its place, so listeners hear of the deselection
        // first.
        m_pSelectedTree = nullptr;
        previous->clearSelection();
    }
    m_pSelectedTree = tree;
    emit selectionListChanged(selected, deselected, currentIndex, qobject_cast<ResultsTreeModel*>(tree->model()));
}

void FilteredAPResultsTable::clear()
{
    itsForm->tVResults->clearSelection();
    if (m_pSelectedTree)
        m_pSelectedTree->clearSelection();
    setModel(nullptr);
}

void FilteredAPResultsTable::clearSelection()
{
    // Unlike clear, this keeps the model, the filters and the reads on their way; it forgets which
    // trees were used last.
    itsForm->tVResults->clearSelection();
    m_pLastClickedTree = nullptr;
    m_pSelectedTree = nullptr;
    emit selectionCleared();
}

#include "moc_FilteredAPResultsTable.cpp"
