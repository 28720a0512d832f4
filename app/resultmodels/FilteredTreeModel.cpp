/*
 * Presents the visible lists of the item tree as a Qt model and keeps persistent indexes right
 * while those lists change. Filter changes and sorting both go through changeLayout, which
 * remembers the item behind each persistent index, runs the change and looks up the item's new
 * place. index and parent translate between rows and items, and indexFromItem builds on both the
 * items' row() and index. The sorter and the filters are independent: setting a sorter does not
 * sort, and filtering does not call the sorter.
 */
#include "resultmodels/FilteredTreeModel.h"

#include "resultmodels/TreeIndexPaths.h"
#include "resultmodels/TreeSort.h"
#include "utils/QueuedCall.h"

#include <QThread>

FilteredTreeModel::FilteredTreeModel(QObject* parent) : QAbstractItemModel(parent)
{
    // Lets a Filter travel as an argument through queued signal connections.
    qRegisterMetaType<Filter>("Filter");
}

FilteredTreeModel::~FilteredTreeModel()
{
    delete m_rootItem;
    delete m_sorter;
}

QModelIndex FilteredTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    const FilteredTreeItem* parentItem = parent.isValid() ? getItem(parent) : m_rootItem;
    FilteredTreeItem* child = parentItem ? parentItem->filteredChild(row) : nullptr;
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex FilteredTreeModel::parent(const QModelIndex& index) const
{
    const FilteredTreeItem* item = getItem(index);
    TreeItem* parentItem = item ? item->m_parentItem : nullptr;
    // The root has no index, so its children report an invalid parent and appear as top-level
    // rows.
    if (!parentItem || parentItem == m_rootItem)
        return QModelIndex();
    return createIndex(parentItem->row(), 0, parentItem);
}

int FilteredTreeModel::rowCount(const QModelIndex& parent) const
{
    // Only column 0 carries children, matching parent(), which creates its indexes in column 0.
    if (parent.column() > 0)
        return 0;
    const FilteredTreeItem* item = parent.isValid() ? getItem(parent) : m_rootItem;
    return item ? item->filteredChildCount() : 0;
}

int FilteredTreeModel::columnCount(const QModelIndex& parent) const
{
    const FilteredTreeItem* item = parent.isValid() ? getItem(parent) : m_rootItem;
    return item ? item->columnCount() : 0;
}

QVariant FilteredTreeModel::data(const QModelIndex&, int) const
{
    return QVariant();
}

template <typename Change>
void FilteredTreeModel::changeLayout(Change change)
{
    emit layoutAboutToBeChanged();
    // The list is read after layoutAboutToBeChanged because receivers may create persistent
    // indexes in response to that signal. The items must be collected before the change, while the
    // old indexes still describe the tree.
    const QModelIndexList before = persistentIndexList();
    QList<FilteredTreeItem*> items;
    for (const QModelIndex& index : before)
        items.append(getItem(index));
    change();
    QModelIndexList after;
    for (int i = 0; i < before.size(); ++i) {
        const QModelIndex moved = indexFromItem(items.at(i));
        // indexFromItem answers for column 0, so the old column is put back: an item at row 3,
        // column 2 that moves to row 1 gets row 1, column 2. A hidden item gets an invalid index,
        // which keeps both lists the same length, paired by position.
        after.append(moved.isValid() ? createIndex(moved.row(), before.at(i).column(), items.at(i)) : QModelIndex());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

void FilteredTreeModel::refilter()
{
    if (m_rootItem)
        changeLayout([this]() { m_rootItem->applyFilters(m_filters); });
}

void FilteredTreeModel::addFilter(QString strField, Filter filterStruct)
{
    if (QThread::currentThread() != thread()) {
        // The arguments are captured by value, since the caller's own are gone when the call runs;
        // it then takes the direct path below.
        QueuedCall::post(this, [this, strField, filterStruct]() { addFilter(strField, filterStruct); });
        return;
    }
    m_filters.insert(strField, filterStruct);
    refilter();
    emit filtered();
}

void FilteredTreeModel::removeFilter(QString strField)
{
    if (QThread::currentThread() != thread()) {
        QueuedCall::post(this, [this, strField]() { removeFilter(strField); });
        return;
    }
    if (m_filters.remove(strField) == 0)
        return;
    refilter();
    emit filtered();
}

void FilteredTreeModel::sort()
{
    if (!m_sorter || !m_rootItem)
        return;
    changeLayout([this]() {
        // The sorter carries its current level as state, so it is reset before each run from the
        // root.
        m_sorter->setCurrentLevel(0);
        m_rootItem->sort(m_sorter);
    });
}

void FilteredTreeModel::setSorter(TreeSort* sorter)
{
    // Without this test, setting the same sorter again would delete it and keep a dangling
    // pointer.
    if (sorter == m_sorter)
        return;
    delete m_sorter;
    m_sorter = sorter;
}

FilteredTreeItem* FilteredTreeModel::getItem(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<FilteredTreeItem*>(index.internalPointer()) : nullptr;
}

QModelIndex FilteredTreeModel::indexFromItem(FilteredTreeItem* item) const
{
    if (!item || item == m_rootItem)
        return QModelIndex();
    QList<int> rows;
    // Rows are collected from the item upwards, then walked down from the root: rows 2, 0 mean the
    // first child of the third top-level item. A row of -1 at any level means that step is hidden,
    // so no index exists.
    for (TreeItem* step = item; step && step != m_rootItem; step = step->m_parentItem) {
        const int row = step->row();
        if (row < 0)
            return QModelIndex();
        rows.prepend(row);
    }
    QModelIndex result;
    for (int row : qAsConst(rows))
        result = index(row, 0, result);
    return result;
}

TreeIndexPath FilteredTreeModel::pathFromIndex(const QModelIndex& index) const
{
    return TreeIndexPaths::pathFromIndex(*this, index);
}

QModelIndex FilteredTreeModel::indexFromPath(const TreeIndexPath& path) const
{
    return TreeIndexPaths::indexFromPath(*this, path);
}

QList<TreeIndexPath> FilteredTreeModel::pathsFromIndexes(const QModelIndexList& indexes) const
{
    return TreeIndexPaths::pathsFromIndexes(*this, indexes);
}

QModelIndexList FilteredTreeModel::indexesFromPaths(const QList<TreeIndexPath>& paths) const
{
    return TreeIndexPaths::indexesFromPaths(*this, paths);
}

QModelIndexList FilteredTreeModel::childIndexes(const int& column, const QModelIndex& parent) const
{
    QModelIndexList indexes;
    const FilteredTreeItem* item = parent.isValid() ? getItem(parent) : m_rootItem;
    if (!item)
        return indexes;
    // childCount() is the visible count here, so each row has an item for index() to find.
    for (int row = 0; row < item->childCount(); ++row)
        indexes.append(index(row, column, parent));
    return indexes;
}

FilteredTreeItem* FilteredTreeModel::findItem(const TreeItemCriteria& criteria, FilteredTreeItem* start) const
{
    FilteredTreeItem* from = start ? start : m_rootItem;
    return from ? from->findItem(criteria) : nullptr;
}

QList<FilteredTreeItem*> FilteredTreeModel::findItems(const TreeItemCriteria& criteria, FilteredTreeItem* start) const
{
    FilteredTreeItem* from = start ? start : m_rootItem;
    return from ? from->findItems(criteria) : QList<FilteredTreeItem*>();
}

FilteredTreeModel* FilteredTreeModel::copy(FilteredTreeModel* source)
{
    auto* model = new FilteredTreeModel(nullptr);
    // The copied root has no parent item; a source without a root gives a model without one, which
    // the other methods treat as empty.
    if (source && source->m_rootItem)
        model->m_rootItem = FilteredTreeItem::copy(nullptr, source->m_rootItem);
    return model;
}

#include "moc_FilteredTreeModel.cpp"
