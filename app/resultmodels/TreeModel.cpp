/*
 * Presents the item tree to views by storing each item's pointer in its index and getting it back
 * through getItem. An index is therefore usable only while its item lives. Calls for an invalid
 * parent fall back to the root in index, rowCount and columnCount, which makes the root's children
 * the top level. Removals and sorting change the tree only between the matching begin and end
 * calls, so that attached views can follow.
 */
#include "utils/AppLog.h"

#include "resultmodels/TreeModel.h"

#include "resultmodels/TreeIndexPaths.h"
#include "resultmodels/TreeSort.h"

namespace {

const char* const kTreeModelUnit = "TreeModel";

void treeModelCopyChildren(TreeItem* target, const TreeItem* source)
{
    for (const TreeItem* child : source->m_childItems) {
        // The constructor appends the copy to target, so walking the source in order keeps the
        // order of the children.
        auto* copy = new TreeItem(target, false, true);
        copy->copyData(child);
        treeModelCopyChildren(copy, child);
    }
}

} // namespace

TreeModel::TreeModel(QObject* parent) : QAbstractItemModel(parent) {}

TreeModel::~TreeModel()
{
    delete m_rootItem;
    delete m_sorter;
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // hasIndex tests the row and column against rowCount and columnCount of the parent, so the
    // parent's number of values, not the child's, limits the columns.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    TreeItem* parentItem = parent.isValid() ? getItem(parent) : m_rootItem;
    if (!parentItem || row >= parentItem->childCount())
        return QModelIndex();
    TreeItem* child = parentItem->m_childItems.value(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex TreeModel::parent(const QModelIndex& index) const
{
    TreeItem* item = getItem(index);
    TreeItem* parentItem = item ? item->m_parentItem : nullptr;
    // Children of the root are top-level rows, so their parent is the invalid index; an item
    // directly below any other parentless item is treated alike.
    if (!parentItem || parentItem == m_rootItem || !parentItem->m_parentItem)
        return QModelIndex();
    return createIndex(parentItem->row(), 0, parentItem);
}

int TreeModel::rowCount(const QModelIndex& parent) const
{
    // Only column 0 has children, which agrees with parent() giving column 0 for every parent it
    // returns.
    if (parent.column() > 0)
        return 0;
    const TreeItem* item = parent.isValid() ? getItem(parent) : m_rootItem;
    return item ? item->childCount() : 0;
}

int TreeModel::columnCount(const QModelIndex& parent) const
{
    const TreeItem* item = parent.isValid() ? getItem(parent) : m_rootItem;
    return item ? item->columnCount() : 0;
}

QVariant TreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    // The column picks a name in the item's own sorted names, so rows line up only when the items
    // hold the same names.
    return getItem(index)->data(index.column());
}

QVariant TreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || !m_rootItem)
        return QVariant();
    // The root's values serve as titles: if it holds a = Title and b = Size, section 0 shows Title
    // above the items' values of a.
    return m_rootItem->data(section);
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

bool TreeModel::removeRows(int row, int, const QModelIndex& parent)
{
    TreeItem* parentItem = getItem(parent);
    if (!parentItem || row < 0 || row >= parentItem->m_childItems.size())
        return false;
    beginRemoveRows(parent, row, row);
    // The row leaves the list between the two notices, while the item itself lives on until the
    // event loop deletes it.
    parentItem->removeChild(parentItem->m_childItems.at(row), true);
    endRemoveRows();
    return true;
}

void TreeModel::setAllChecked(bool checked, int column)
{
    if (!m_rootItem)
        return;
    const int rows = m_rootItem->childCount();
    // The flags are set before the loop, so a setData override finds the whole tree in its final
    // state; the base class's setData changes nothing.
    m_rootItem->setCheckedRecursive(checked);
    for (int row = 0; row < rows; ++row)
        setData(index(row, column), checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

void TreeModel::sort()
{
    if (!m_sorter || !m_rootItem)
        return;
    beginResetModel();
    // The walk starts from the sorter's current level, so one left over from other use would order
    // the root's children by the wrong keys. The reset invalidates indexes held outside, and a
    // path saved before leads to the same position, not necessarily the same item.
    m_sorter->setCurrentLevel(0);
    m_rootItem->sort(m_sorter);
    endResetModel();
}

void TreeModel::setSorter(TreeSort* sorter)
{
    // Without this test, setting the same sorter again would delete it and keep the dangling
    // pointer. Null is accepted and makes sort() do nothing.
    if (sorter == m_sorter)
        return;
    delete m_sorter;
    m_sorter = sorter;
}

TreeItem* TreeModel::getItem(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<TreeItem*>(index.internalPointer()) : nullptr;
}

QModelIndex TreeModel::indexFromItem(TreeItem* item) const
{
    if (!item || item == m_rootItem)
        return QModelIndex();
    QList<int> rows;
    // Collects rows from the item upwards and then walks them down from the top: the third child
    // of the root's second child gives 1, 2.
    for (TreeItem* step = item; step && step != m_rootItem; step = step->m_parentItem)
        rows.prepend(step->row());
    QModelIndex result;
    for (int row : qAsConst(rows))
        result = index(row, 0, result);
    return result;
}

TreeIndexPath TreeModel::pathFromIndex(const QModelIndex& index) const
{
    return TreeIndexPaths::pathFromIndex(*this, index);
}

QModelIndex TreeModel::indexFromPath(const TreeIndexPath& path) const
{
    return TreeIndexPaths::indexFromPath(*this, path);
}

QList<TreeIndexPath> TreeModel::pathsFromIndexes(const QModelIndexList& indexes) const
{
    return TreeIndexPaths::pathsFromIndexes(*this, indexes);
}

QModelIndexList TreeModel::indexesFromPaths(const QList<TreeIndexPath>& paths) const
{
    return TreeIndexPaths::indexesFromPaths(*this, paths);
}

TreeItem* TreeModel::findItem(const TreeItemCriteria& criteria, TreeItem* start) const
{
    TreeItem* from = start ? start : m_rootItem;
    return from ? from->findItem(criteria) : nullptr;
}

QList<TreeItem*> TreeModel::findItems(const TreeItemCriteria& criteria, TreeItem* start) const
{
    TreeItem* from = start ? start : m_rootItem;
    return from ? from->findItems(criteria) : QList<TreeItem*>();
}

void TreeModel::setCheckable(bool checkable)
{
    if (m_rootItem)
        m_rootItem->setChildrenCheckable(checkable);
}

QModelIndex TreeModel::removeItem(const QModelIndex& index)
{
    TreeItem* item = getItem(index);
    if (!item)
        return QModelIndex();
    TreeItem* parentItem = item->m_parentItem;
    // The parent's index and the row are taken while the item is still listed, as row() would give
    // -1 afterwards. For a top-level item the parent is the root, whose invalid index is what the
    // notice expects.
    const QModelIndex parentIndex = indexFromItem(parentItem);
    if (!parentItem)
        return parentIndex;
    const int row = item->row();
    beginRemoveRows(parentIndex, row, row);
    parentItem->removeChild(item, true);
    endRemoveRows();
    return parentIndex;
}

TreeModel* TreeModel::copy(TreeModel* source)
{
    APP_DEBUG(kTreeModelUnit, QString());
    auto* model = new TreeModel(nullptr);
    if (source && source->m_rootItem) {
        model->m_rootItem = new TreeItem(nullptr, false, true);
        // The root's values are copied separately because the recursion handles only children, and
        // the headers come from them. A null source or one without root gives a model with no
        // root.
        model->m_rootItem->copyData(source->m_rootItem);
        treeModelCopyChildren(model->m_rootItem, source->m_rootItem);
    }
    return model;
}

#include "moc_TreeModel.cpp"
