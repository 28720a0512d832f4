// FilteredTreeItem: the TreeItem of the trees the views show: besides all its children it keeps the visible
// ones, those that passed the last filtering (in the order of the full list when rebuilt), and a column count
// of its own. A new child is visible until the next filtering. row() and childCount() answer in the visible
// list; the searches and sort see every child, hidden ones too. moveChild, appendChild and insertChild change
// the full list only (a child taken from another parent leaves that parent's visible list); the "Filtered"
// variants change both lists.
// GUI thread only.
#pragma once

#include "filters/Filter.h"
#include "resultmodels/TreeItem.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

// The filters of a filtered tree, one per data key, tested in ascending key order.
using FilteredTreeFilters = QMap<QString, Filter>;

class FilteredTreeItem : public TreeItem {
    Q_OBJECT

public:
    explicit FilteredTreeItem(FilteredTreeItem* parent = nullptr);
    ~FilteredTreeItem() override;

    // Also orders the visible list, by the same relation; the descent runs over hidden children too.
    void sort(TreeSort* sorter) override;
    // The index in the parent's visible list; -1 when hidden; 0 without parent.
    int row() const override;
    int columnCount() const override;
    // The number of visible children.
    int childCount() const override;
    // Moves a child within the full list as moveChild does; the visible list then follows the new full order.
    // Nothing when from or to is negative or not below the number of children.
    virtual void moveFilteredChild(const int& from, const int& to);
    // Detaches the child from its parent (its visible list too), appends it here, visible.
    virtual void appendFilteredChild(FilteredTreeItem* child);
    // As appendFilteredChild, at visible position index (negative counts as 0; at or past the end it
    // appends): in the full list just before the visible child now at index, else at index.
    virtual void insertFilteredChild(FilteredTreeItem* child, int index);
    virtual int filteredChildCount() const;
    // -1 when child is not visible here.
    virtual int filteredRow(FilteredTreeItem* child) const;

    void removeChild(TreeItem* child, bool deleteLater) override;
    void removeChildren(bool deleteLater) override;

    // Re-filters this item and its subtree: true when the item passes its own filters and either has no
    // children or keeps a visible child. A childless item, or one that fails, keeps its visible list.
    bool applyFilters(const FilteredTreeFilters& filters);

    // As TreeItem's searches, over all children, hidden ones included.
    FilteredTreeItem* findItem(const TreeItemCriteria& criteria) const;
    QList<FilteredTreeItem*> findItems(const TreeItemCriteria& criteria) const;

    FilteredTreeItem* firstFilteredChild() const;
    // The visible child at row; null when out of range.
    FilteredTreeItem* filteredChild(int row) const;
    const QList<FilteredTreeItem*>& filteredChildItems() const { return m_filteredChildItems; }

    // Among the visible children, by QVariant equality of data(key): the first match or its visible row;
    // null or -1 when none.
    FilteredTreeItem* childByValue(const QVariant& value, const QString& key) const;
    int childRowByValue(const QVariant& value, const QString& key) const;
    // Every value equals data(key at the same position); an empty list selects the first visible child.
    FilteredTreeItem* childByValues(const QVariantList& values, const QStringList& keys) const;
    int childRowByValues(const QVariantList& values, const QStringList& keys) const;

    // A new item under parent with source's column count and data, and copies of all source's children (hidden
    // ones too), recursively; everything in the copy is visible and nothing is checkable. Null for a null source.
    static FilteredTreeItem* copy(FilteredTreeItem* parent, const FilteredTreeItem* source);

    // The item's column count, 1 at construction; the tree builders set it.
    int m_columnCount = 1;

private:
    // Not owning: every entry is also in m_childItems.
    QList<FilteredTreeItem*> m_filteredChildItems;
};
