// FilteredTreeModel: the item model over a FilteredTreeItem tree that shows the visible children only. It
// holds one Filter per data key; adding or removing a filter re-filters the whole tree from the root and then
// emits filtered. The root (owned) is not shown; the internal pointer of every index is the item it shows.
// data() is invalid everywhere: derived models (the result tree, the controllers tree) build the tree under
// m_rootItem and supply the cells. Re-filtering and sorting are announced to the views as a layout change
// whose persistent indexes follow their items (an item that became hidden loses its index), so views and
// selections stay valid without a reset.
// GUI thread only: the filter slots called from another thread run later on the model's thread.
#pragma once

#include "resultmodels/FilteredTreeItem.h"

#include <QAbstractItemModel>
#include <QList>
#include <QModelIndex>
#include <QString>

class TreeSort;

class FilteredTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    explicit FilteredTreeModel(QObject* parent = nullptr);
    ~FilteredTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The views' sort by column stays the base's (it does nothing); the tree sorts by its sorter.
    using QAbstractItemModel::sort;
    // With a sorter and a root: sorts the tree from level 0 (hidden items too).
    void sort();
    // Takes ownership; the sorter held before is deleted unless it is the same.
    void setSorter(TreeSort* sorter);
    TreeSort* sorter() const { return m_sorter; }
    FilteredTreeItem* rootItem() const { return m_rootItem; }
    const FilteredTreeFilters& filters() const { return m_filters; }

    // Null for an invalid index.
    FilteredTreeItem* getItem(const QModelIndex& index) const;
    // Invalid for null, for the root and for an item that is hidden or under a hidden one.
    QModelIndex indexFromItem(FilteredTreeItem* item) const;
    TreeIndexPath pathFromIndex(const QModelIndex& index) const;
    // Walks the path; stops at the first step that does not exist and returns the last index reached.
    QModelIndex indexFromPath(const TreeIndexPath& path) const;
    QList<TreeIndexPath> pathsFromIndexes(const QModelIndexList& indexes) const;
    QModelIndexList indexesFromPaths(const QList<TreeIndexPath>& paths) const;
    // The indexes at column of every visible child of parent; empty when a valid parent carries no item.
    QModelIndexList childIndexes(const int& column, const QModelIndex& parent = QModelIndex()) const;
    // The item searches (hidden items too) from start, from the root when start is null.
    FilteredTreeItem* findItem(const TreeItemCriteria& criteria, FilteredTreeItem* start = nullptr) const;
    QList<FilteredTreeItem*> findItems(const TreeItemCriteria& criteria, FilteredTreeItem* start = nullptr) const;

    // A new model without QObject parent over a copy of source's tree, everything visible; no filters, no
    // sorter. The caller owns it.
    static FilteredTreeModel* copy(FilteredTreeModel* source);

signals:
    void filtered();

public slots:
    // Stores a copy under strField (replacing the one held there), re-filters and emits filtered.
    void addFilter(QString strField, Filter filterStruct);
    // Drops the filter under strField, re-filters and emits filtered; nothing when none is held there.
    void removeFilter(QString strField);

protected:
    // Owned; null until a derived model sets it.
    FilteredTreeItem* m_rootItem = nullptr;
    FilteredTreeFilters m_filters;
    // Owned; null until set.
    TreeSort* m_sorter = nullptr;

private:
    // Runs change on the tree inside a layout change that moves every persistent index to its item's new
    // place, or invalidates it when the item is hidden.
    template <typename Change>
    void changeLayout(Change change);
    void refilter();
};
