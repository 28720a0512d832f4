// TreeItem: the node of the generic item trees behind the tree views: a parent, the children in display order
// (owned; an item's QObject parent is the item that lists it), named values and two check-state flags. The
// tree builders and the models read and write m_itemData, m_childItems and m_parentItem directly. Taking a
// child out (removeChild) leaves its parent pointer as it was; deleting an item deletes its children first.
// The searches test the children of an item, never the item itself; criteria match by QVariant equality.
// GUI thread only: the trees belong to the models and views that show them.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>

class TreeSort;

// Named values an item must hold, each equal to the item's value under its name.
using TreeItemCriteria = QHash<QString, QVariant>;
// The (row, column) pairs from a top-level index down to an index of a tree model.
using TreeIndexPath = QList<QPair<int, int>>;

class TreeItem : public QObject {
    Q_OBJECT

public:
    // Appends the new item to parent's children when parent is not null. The third argument is accepted for
    // the tree builders that pass it; nothing reads it.
    explicit TreeItem(TreeItem* parent = nullptr, bool isCheckable = false, bool flag = false);
    ~TreeItem() override;

    // Orders the children by the sorter's current level and descends to the deepest sorted level.
    virtual void sort(TreeSort* sorter);
    // Takes the child at from out and inserts it at to (an index into the list without it); nothing when
    // either is out of range.
    virtual void moveChild(int from, int to);
    // Detaches the child from its parent first (also from this item: it then moves to the end).
    virtual void appendChild(TreeItem* child);
    // As appendChild, at row (a negative row counts as 0; at or past the end it appends).
    virtual void insertChild(TreeItem* child, int row);
    // The index in the parent's children; 0 without parent.
    virtual int row() const;
    // The number of named values, at least 1.
    virtual int columnCount() const;
    virtual int childCount() const;
    // Invalid when the key is absent.
    virtual QVariant data(const QString& key) const;
    // The value of the column-th name in ascending order of the names; invalid past the last.
    virtual QVariant data(const int& column) const;
    // -1 when child is not listed.
    virtual int childRow(TreeItem* child) const;
    // Takes a listed child out (its parent pointer stays) and, when asked, deletes it from the event loop.
    // An item that shows a subset of its children takes it out of that subset too.
    virtual void removeChild(TreeItem* child, bool deleteLater);
    // Deletes every child from the event loop when asked, then empties the list.
    virtual void removeChildren(bool deleteLater);

    TreeItem* firstChild() const;
    TreeItem* lastChild() const;
    // The named values become a copy of other's.
    void copyData(const TreeItem* other);
    void setDataRecursive(const QString& key, const QVariant& value);
    // The item holds every name of the criteria with an equal value (an empty map matches every item).
    bool matches(const TreeItemCriteria& criteria) const;
    // The first matching child; else, child by child, the first match in its subtree; null when none.
    TreeItem* findItem(const TreeItemCriteria& criteria) const;
    // The matching descendants in pre-order.
    QList<TreeItem*> findItems(const TreeItemCriteria& criteria) const;

    bool isChecked() const { return m_checked; }
    bool isCheckable() const { return m_isCheckable; }
    // Checking a checkable item checks its checkable subtree, then each ancestor becomes checked exactly when
    // it is checkable and all its checkable children are; unchecking unchecks every ancestor and descendant.
    void setChecked(const bool& checked);
    // This item and every descendant, whatever their flags.
    void setCheckedRecursive(const bool& checked);
    // Every descendant, not this item.
    void setChildrenCheckable(bool checkable);
    void uncheckAll();

    // The children in display order; owned.
    QList<TreeItem*> m_childItems;
    QHash<QString, QVariant> m_itemData;
    // Null for a root.
    TreeItem* m_parentItem = nullptr;

protected:
    // Takes a child out of whatever list it is in before it is attached here.
    void detachForAttach(TreeItem* child);
    // Sorts the children by the sorter's current level and calls its callback; false when the level is
    // not sorted (nothing changed).
    bool sortOwnChildren(const TreeSort& sorter);
    // Runs sort on each child one level deeper, while the current level is above the deepest sorted one.
    void sortDescendants(TreeSort* sorter);

private:
    void checkDown();
    void recomputeCheckedUp();

    bool m_checked = false;
    bool m_isCheckable = false;
};
