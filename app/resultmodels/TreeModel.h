// TreeModel: the plain item model over a TreeItem tree, every child shown. The root (owned) is not shown; its
// children are the top-level rows, and the internal pointer of every index is the item it shows. Display
// data and horizontal headers are the items' and the root's values by column. The model owns its sorter.
// Derived models build the tree under m_rootItem.
// GUI thread only.
#pragma once

#include "resultmodels/TreeItem.h"

#include <QAbstractItemModel>
#include <QList>
#include <QModelIndex>

class TreeSort;

class TreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    explicit TreeModel(QObject* parent = nullptr);
    ~TreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Removes the one child at row of the parent index's item (count takes no part), announced to the
    // views, and deletes it from the event loop; false when there is no such child.
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // Sets the check state of the whole tree, then hands each top-level row of column to setData with the
    // check state role. Nothing without root.
    virtual void setAllChecked(bool checked, int column);

    // The views' sort by column stays the base's (it does nothing); the tree sorts by its sorter.
    using QAbstractItemModel::sort;
    // With a sorter and a root: sorts the tree from level 0 and resets the model.
    void sort();
    // Takes ownership; the sorter held before is deleted unless it is the same.
    void setSorter(TreeSort* sorter);
    TreeSort* sorter() const { return m_sorter; }
    TreeItem* rootItem() const { return m_rootItem; }

    // Null for an invalid index.
    TreeItem* getItem(const QModelIndex& index) const;
    // Invalid for null and for the root; the item must be of this tree.
    QModelIndex indexFromItem(TreeItem* item) const;
    TreeIndexPath pathFromIndex(const QModelIndex& index) const;
    // Walks the path; stops at the first step that does not exist and returns the last index reached.
    QModelIndex indexFromPath(const TreeIndexPath& path) const;
    QList<TreeIndexPath> pathsFromIndexes(const QModelIndexList& indexes) const;
    QModelIndexList indexesFromPaths(const QList<TreeIndexPath>& paths) const;
    // The item searches from start, from the root when start is null.
    TreeItem* findItem(const TreeItemCriteria& criteria, TreeItem* start = nullptr) const;
    QList<TreeItem*> findItems(const TreeItemCriteria& criteria, TreeItem* start = nullptr) const;
    // Every item below the root; the root keeps its flag.
    void setCheckable(bool checkable);
    // Removes the index's row, announced to the views; the parent's index (invalid for an invalid index).
    QModelIndex removeItem(const QModelIndex& index);

    // A new model without QObject parent holding a copy of the structure and data of source's tree (no check
    // states, no checkable flags, no sorter); the caller owns it.
    static TreeModel* copy(TreeModel* source);

protected:
    // Owned; null until a derived model sets it.
    TreeItem* m_rootItem = nullptr;
    // Owned; null until set.
    TreeSort* m_sorter = nullptr;
};
