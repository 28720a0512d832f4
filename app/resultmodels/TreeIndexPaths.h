// TreeIndexPaths: the paths of model indexes (the row and column of each step from the top) of an item tree
// model, and the indexes they lead back to, shared by the tree models.
// Not thread-safe: used on the model's thread.
#pragma once

#include "resultmodels/TreeItem.h"

#include <QAbstractItemModel>
#include <QList>
#include <QModelIndex>

class TreeIndexPaths {
public:
    static TreeIndexPath pathFromIndex(const QAbstractItemModel& model, const QModelIndex& index);
    // As far as the path leads: the last valid index on it.
    static QModelIndex indexFromPath(const QAbstractItemModel& model, const TreeIndexPath& path);
    static QList<TreeIndexPath> pathsFromIndexes(const QAbstractItemModel& model, const QModelIndexList& indexes);
    static QModelIndexList indexesFromPaths(const QAbstractItemModel& model, const QList<TreeIndexPath>& paths);
};
