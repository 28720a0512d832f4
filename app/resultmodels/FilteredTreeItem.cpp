/*
 * Keeps a second child list, the visible one, in step with the full list inherited from TreeItem.
 * applyFilters rebuilds the visible list from the full one, which is how children hidden earlier
 * come back; sorting and moving reorder both lists, inserting and removing edit both. Positions
 * given to insertFilteredChild count visible children, those given to moveFilteredChild count all
 * children. The value lookups read the visible list, while findItem, findItems and copy walk the
 * full one.
 */
#include "resultmodels/FilteredTreeItem.h"

#include "resultmodels/HashFilterFactory.h"
#include "resultmodels/TreeSort.h"

#include <QHash>

#include <algorithm>
#include <limits>

FilteredTreeItem::FilteredTreeItem(FilteredTreeItem* parent) : TreeItem(parent, false, true)
{
    if (parent)
        parent->m_filteredChildItems.append(this);
}

FilteredTreeItem::~FilteredTreeItem()
{
    m_filteredChildItems.clear();
}

void FilteredTreeItem::sort(TreeSort* sorter)
{
    if (!sorter)
        return;
    if (sortOwnChildren(*sorter)) {
        // The visible list is sorted with a copy of the sorter taken before the descent receives
        // the original. The sort is stable, so siblings that compare equal keep their order.
        const TreeSort relation(*sorter);
        std::stable_sort(m_filteredChildItems.begin(), m_filteredChildItems.end(),
                         [&relation](TreeItem* a, TreeItem* b) { return relation(a, b); });
    }
    sortDescendants(sorter);
}

int FilteredTreeItem::row() const
{
    if (!m_parentItem)
        return 0;
    // A parent that is a plain TreeItem has no visible list, so the base's row is used.
    const auto* parent = qobject_cast<const FilteredTreeItem*>(m_parentItem);
    return parent ? parent->m_filteredChildItems.indexOf(const_cast<FilteredTreeItem*>(this)) : TreeItem::row();
}

int FilteredTreeItem::columnCount() const
{
    return m_columnCount;
}

int FilteredTreeItem::childCount() const
{
    return m_filteredChildItems.size();
}

void FilteredTreeItem::moveFilteredChild(const int& from, const int& to)
{
    if (from < 0 || to < 0 || from >= m_childItems.size() || to >= m_childItems.size())
        return;
    m_childItems.move(from, to);
    // Each child's new full position becomes its sort key. With A B C D in full and A C D visible,
    // moving 0 to 2 gives B C A D, and the visible list becomes C A D.
    QHash<const TreeItem*, int> position;
    for (int i = 0; i < m_childItems.size(); ++i)
        position.insert(m_childItems.at(i), i);
    std::stable_sort(
        m_filteredChildItems.begin(), m_filteredChildItems.end(),
        [&position](FilteredTreeItem* a, FilteredTreeItem* b) { return position.value(a) < position.value(b); });
}

void FilteredTreeItem::appendFilteredChild(FilteredTreeItem* child)
{
    // The largest int lies past the end of both lists, so the child is appended to each.
    insertFilteredChild(child, std::numeric_limits<int>::max());
}

void FilteredTreeItem::insertFilteredChild(FilteredTreeItem* child, int index)
{
    if (!child || child == this)
        return;
    // Detaching comes before any position is computed, so index counts the list without the child.
    // If A B C are visible and A is inserted at 1, the list is first B C, then B A C. The call is
    // virtual, so a filtered parent drops the child from its visible list too.
    if (child->m_parentItem)
        child->m_parentItem->removeChild(child, false);
    if (index < 0)
        index = 0;
    // Translates the visible position into a full one. With A H B in full and H hidden, index 1
    // means B, whose full position is 2, so the child lands between H and B.
    const int fullPosition = index < m_filteredChildItems.size() ? m_childItems.indexOf(m_filteredChildItems.at(index))
                                                                 : index;
    if (fullPosition < 0 || fullPosition >= m_childItems.size())
        m_childItems.append(child);
    else
        m_childItems.insert(fullPosition, child);
    child->m_parentItem = this;
    if (child->parent() != this)
        child->setParent(this);
    if (index >= m_filteredChildItems.size())
        m_filteredChildItems.append(child);
    else
        m_filteredChildItems.insert(index, child);
}

int FilteredTreeItem::filteredChildCount() const
{
    return m_filteredChildItems.size();
}

int FilteredTreeItem::filteredRow(FilteredTreeItem* child) const
{
    return m_filteredChildItems.indexOf(child);
}

void FilteredTreeItem::removeChild(TreeItem* child, bool deleteLater)
{
    // The visible entry goes first, while the pointer is still good to cast; the base call may
    // dispose of the child, and this list must not keep a pointer to it.
    if (auto* filtered = qobject_cast<FilteredTreeItem*>(child))
        m_filteredChildItems.removeOne(filtered);
    TreeItem::removeChild(child, deleteLater);
}

void FilteredTreeItem::removeChildren(bool deleteLater)
{
    m_filteredChildItems.clear();
    TreeItem::removeChildren(deleteLater);
}

bool FilteredTreeItem::applyFilters(const FilteredTreeFilters& filters)
{
    // The item's own data is tested first: if it fails, its subtree is not visited, since the
    // parent hides the whole branch.
    const bool passes = HashFilterFactory::passes(m_itemData, filters);
    if (m_childItems.isEmpty() || !passes)
        return passes;
    m_filteredChildItems.clear();
    // Each child is re-filtered even after one has passed, because its own visible list must be
    // rebuilt too. If all of them fail, this item returns false and is hidden as well, although
    // its own data passed.
    for (TreeItem* child : qAsConst(m_childItems)) {
        auto* filtered = qobject_cast<FilteredTreeItem*>(child);
        if (filtered && filtered->applyFilters(filters))
            m_filteredChildItems.append(filtered);
    }
    return !m_filteredChildItems.isEmpty();
}

FilteredTreeItem* FilteredTreeItem::findItem(const TreeItemCriteria& criteria) const
{
    // Direct children are all tested before any descent, so a matching second child wins over a
    // match below the first. After that the search goes branch by branch: the first child's whole
    // subtree comes before the second child's children.
    for (TreeItem* child : m_childItems) {
        auto* filtered = qobject_cast<FilteredTreeItem*>(child);
        if (filtered && filtered->matches(criteria))
            return filtered;
    }
    for (TreeItem* child : m_childItems)
        if (auto* filtered = qobject_cast<FilteredTreeItem*>(child))
            if (FilteredTreeItem* found = filtered->findItem(criteria))
                return found;
    return nullptr;
}

QList<FilteredTreeItem*> FilteredTreeItem::findItems(const TreeItemCriteria& criteria) const
{
    QList<FilteredTreeItem*> found;
    for (TreeItem* child : m_childItems) {
        auto* filtered = qobject_cast<FilteredTreeItem*>(child);
        if (!filtered)
            continue;
        // A match does not end the descent: it is listed before the matches in its own subtree.
        // The item the search starts from is not tested.
        if (filtered->matches(criteria))
            found.append(filtered);
        found.append(filtered->findItems(criteria));
    }
    return found;
}

FilteredTreeItem* FilteredTreeItem::firstFilteredChild() const
{
    return m_filteredChildItems.isEmpty() ? nullptr : m_filteredChildItems.first();
}

FilteredTreeItem* FilteredTreeItem::filteredChild(int row) const
{
    return m_filteredChildItems.value(row, nullptr);
}

int FilteredTreeItem::childRowByValue(const QVariant& value, const QString& key) const
{
    for (int row = 0; row < m_filteredChildItems.size(); ++row)
        if (m_filteredChildItems.at(row)->data(key) == value)
            return row;
    return -1;
}

FilteredTreeItem* FilteredTreeItem::childByValue(const QVariant& value, const QString& key) const
{
    // A failed lookup passes -1 on, which filteredChild turns into null.
    return filteredChild(childRowByValue(value, key));
}

int FilteredTreeItem::childRowByValues(const QVariantList& values, const QStringList& keys) const
{
    for (int row = 0; row < m_filteredChildItems.size(); ++row) {
        const FilteredTreeItem* child = m_filteredChildItems.at(row);
        bool all = true;
        // A value without a key at its position fails the row, so two values with one key find
        // nothing; surplus keys are ignored.
        for (int i = 0; i < values.size() && all; ++i)
            all = i < keys.size() && child->data(keys.at(i)) == values.at(i);
        if (all)
            return row;
    }
    return -1;
}

FilteredTreeItem* FilteredTreeItem::childByValues(const QVariantList& values, const QStringList& keys) const
{
    return filteredChild(childRowByValues(values, keys));
}

FilteredTreeItem* FilteredTreeItem::copy(FilteredTreeItem* parent, const FilteredTreeItem* source)
{
    if (!source)
        return nullptr;
    // The constructor links the new item to its parent, so the recursive call below can ignore its
    // result.
    auto* item = new FilteredTreeItem(parent);
    item->m_columnCount = source->m_columnCount;
    item->copyData(source);
    for (TreeItem* child : source->m_childItems)
        if (auto* filtered = qobject_cast<FilteredTreeItem*>(child))
            copy(item, filtered);
    return item;
}

#include "moc_FilteredTreeItem.cpp"
