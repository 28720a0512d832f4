/*
 * Keeps the child lists, named values and check flags of a tree and runs the recursive work over
 * them. Attaching an existing child goes through detachForAttach, so it leaves its old list before
 * m_parentItem names the new parent. Sorting passes from sort to sortOwnChildren and
 * sortDescendants and back to sort on each child, with the sorter's current level as the shared
 * record of the depth. Checking runs down the subtree first and then up the ancestors, because the
 * upward pass reads the children's flags.
 */
#include "utils/AppLog.h"

#include "resultmodels/TreeItem.h"

#include "resultmodels/TreeSort.h"

#include <QStringList>

#include <algorithm>

namespace {

const char* const kTreeItemUnit = "TreeItem";

} // namespace

TreeItem::TreeItem(TreeItem* parent, bool isCheckable, bool)
    : QObject(parent), m_parentItem(parent), m_isCheckable(isCheckable)
{
    if (isCheckable)
        APP_DEBUG(kTreeItemUnit, QStringLiteral("isCheckable"));
    if (parent)
        parent->m_childItems.append(this);
}

TreeItem::~TreeItem()
{
    // The list is emptied and the children's parent pointers are cleared before the deletion, so
    // that no child being destroyed leads back to this half-destroyed item. A child taken out
    // earlier but still a QObject child is deleted afterwards by QObject's destructor.
    const QList<TreeItem*> children = m_childItems;
    m_childItems.clear();
    for (TreeItem* child : children)
        child->m_parentItem = nullptr;
    qDeleteAll(children);
}

void TreeItem::sort(TreeSort* sorter)
{
    if (!sorter)
        return;
    APP_DEBUG(kTreeItemUnit, QStringLiteral("currentLevel: %1; item name: %2; children count:%3")
                                 .arg(sorter->currentLevel())
                                 .arg(data(QStringLiteral("TreeItemName")).toString())
                                 .arg(m_childItems.size()));
    sortOwnChildren(*sorter);
    sortDescendants(sorter);
}

bool TreeItem::sortOwnChildren(const TreeSort& sorter)
{
    const sTreeSortLevel* levelSort = sorter.level(sorter.currentLevel());
    if (!levelSort)
        return false;
    const TreeSort relation(sorter);
    // The sort is stable, so children that no key tells apart keep their present order. levelSort
    // points into the sorter's map, so the levels must not change until the callbacks are done.
    std::stable_sort(m_childItems.begin(), m_childItems.end(),
                     [&relation](TreeItem* a, TreeItem* b) { return relation(a, b); });
    if (levelSort->callback)
        for (int row = 0; row < m_childItems.size(); ++row)
            levelSort->callback(m_childItems.at(row), row, levelSort->callbackData);
    return true;
}

void TreeItem::sortDescendants(TreeSort* sorter)
{
    const int level = sorter->currentLevel();
    if (level >= sorter->deepestLevel())
        return;
    // The level is shared by the whole walk and must be put back: from level 0 each child is
    // sorted at 1, and without the reset below the caller would go on at the wrong depth. A level
    // without settings is still passed through to reach deeper ones.
    sorter->setCurrentLevel(level + 1);
    const QList<TreeItem*> children = m_childItems;
    for (TreeItem* child : children)
        child->sort(sorter);
    sorter->setCurrentLevel(level);
}

void TreeItem::moveChild(int from, int to)
{
    if (to < 0 || from < 0 || to >= m_childItems.size() || from >= m_childItems.size())
        return;
    m_childItems.move(from, to);
}

void TreeItem::detachForAttach(TreeItem* child)
{
    // Within this item only the full list changes; from another parent the child leaves all its lists.
    if (child->m_parentItem == this)
        m_childItems.removeOne(child);
    else if (child->m_parentItem)
        child->m_parentItem->removeChild(child, false);
}

void TreeItem::appendChild(TreeItem* child)
{
    if (!child || child == this)
        return;
    detachForAttach(child);
    m_childItems.append(child);
    child->m_parentItem = this;
    if (child->parent() != this)
        child->setParent(this);
}

void TreeItem::insertChild(TreeItem* child, int row)
{
    if (!child || child == this)
        return;
    detachForAttach(child);
    // The row counts in the list after the detach: with A, B, C, inserting A at 1 gives B, A, C,
    // and at 2 it is appended.
    if (row < 0)
        row = 0;
    if (row >= m_childItems.size())
        m_childItems.append(child);
    else
        m_childItems.insert(row, child);
    child->m_parentItem = this;
    if (child->parent() != this)
        child->setParent(this);
}

int TreeItem::row() const
{
    // Gives -1 for an item that was taken out of the list but still points to its parent.
    return m_parentItem ? m_parentItem->m_childItems.indexOf(const_cast<TreeItem*>(this)) : 0;
}

int TreeItem::columnCount() const
{
    // A tree model takes the columns of the children from here, so an item without values must
    // still report one or its children would have no index.
    return qMax(1, m_itemData.size());
}

int TreeItem::childCount() const
{
    return m_childItems.size();
}

QVariant TreeItem::data(const QString& key) const
{
    return m_itemData.value(key);
}

QVariant TreeItem::data(const int& column) const
{
    if (column < 0 || column >= m_itemData.size())
        return QVariant();
    // QHash keeps no order, so the names are sorted to give columns a fixed meaning: Type, Id and
    // Name become columns 1... by name, Id 0, Name 1, Type 2. Adding a name can shift the columns
    // after it.
    QStringList names = m_itemData.keys();
    std::sort(names.begin(), names.end());
    return m_itemData.value(names.at(column));
}

int TreeItem::childRow(TreeItem* child) const
{
    return m_childItems.indexOf(child);
}

void TreeItem::removeChild(TreeItem* child, bool deleteLater)
{
    if (m_childItems.removeOne(child) && deleteLater)
        child->deleteLater();
}

void TreeItem::removeChildren(bool deleteLater)
{
    // Without deletion the items stay QObject children of this one and are destroyed with it
    // unless they get another parent.
    if (deleteLater)
        for (TreeItem* child : qAsConst(m_childItems))
            child->deleteLater();
    m_childItems.clear();
}

TreeItem* TreeItem::firstChild() const
{
    return m_childItems.isEmpty() ? nullptr : m_childItems.first();
}

TreeItem* TreeItem::lastChild() const
{
    return m_childItems.isEmpty() ? nullptr : m_childItems.last();
}

void TreeItem::copyData(const TreeItem* other)
{
    if (other)
        m_itemData = other->m_itemData;
}

void TreeItem::setDataRecursive(const QString& key, const QVariant& value)
{
    m_itemData.insert(key, value);
    for (TreeItem* child : qAsConst(m_childItems))
        child->setDataRecursive(key, value);
}

bool TreeItem::matches(const TreeItemCriteria& criteria) const
{
    for (auto it = criteria.constBegin(); it != criteria.constEnd(); ++it) {
        // Looking the name up, rather than reading its value, keeps an absent name apart from one
        // stored with an invalid value.
        const auto found = m_itemData.constFind(it.key());
        if (found == m_itemData.constEnd() || found.value() != it.value())
            return false;
    }
    return true;
}

TreeItem* TreeItem::findItem(const TreeItemCriteria& criteria) const
{
    // All direct children are tested before any subtree, so a matching second child wins over a
    // match below the first, whereas findItems lists the latter first.
    for (TreeItem* child : m_childItems)
        if (child->matches(criteria))
            return child;
    for (TreeItem* child : m_childItems)
        if (TreeItem* found = child->findItem(criteria))
            return found;
    return nullptr;
}

QList<TreeItem*> TreeItem::findItems(const TreeItemCriteria& criteria) const
{
    QList<TreeItem*> found;
    for (TreeItem* child : m_childItems) {
        if (child->matches(criteria))
            found.append(child);
        found.append(child->findItems(criteria));
    }
    return found;
}

void TreeItem::setChecked(const bool& checked)
{
    if (checked == m_checked || !m_isCheckable)
        return;
    if (checked) {
        // The subtree must be done before the ancestors are recomputed, since they read this
        // item's new flag.
        checkDown();
        if (m_parentItem)
            m_parentItem->recomputeCheckedUp();
        return;
    }
    m_checked = false;
    for (TreeItem* ancestor = m_parentItem; ancestor; ancestor = ancestor->m_parentItem)
        ancestor->m_checked = false;
    for (TreeItem* child : qAsConst(m_childItems))
        child->uncheckAll();
}

void TreeItem::checkDown()
{
    // The descent ends at an item that is checked or not checkable, so whatever lies below it
    // keeps its state.
    if (m_checked || !m_isCheckable)
        return;
    m_checked = true;
    for (TreeItem* child : qAsConst(m_childItems))
        child->checkDown();
}

void TreeItem::recomputeCheckedUp()
{
    // Goes bottom up because each parent reads the result of the level below. Children that are
    // not checkable do not count: with one of those, one checked and one unchecked child the
    // result is false, and it turns true once the last is checked.
    for (TreeItem* item = this; item; item = item->m_parentItem) {
        bool all = item->m_isCheckable;
        for (TreeItem* child : qAsConst(item->m_childItems))
            if (child->m_isCheckable && !child->m_checked)
                all = false;
        item->m_checked = all;
    }
}

void TreeItem::setCheckedRecursive(const bool& checked)
{
    // Ancestors are not recomputed here; setChecked clears them itself before it calls uncheckAll
    // on the children.
    m_checked = checked;
    for (TreeItem* child : qAsConst(m_childItems))
        child->setCheckedRecursive(checked);
}

void TreeItem::setChildrenCheckable(bool checkable)
{
    for (TreeItem* child : qAsConst(m_childItems)) {
        child->m_isCheckable = checkable;
        child->setChildrenCheckable(checkable);
    }
}

void TreeItem::uncheckAll()
{
    setCheckedRecursive(false);
}

#include "moc_TreeItem.cpp"
