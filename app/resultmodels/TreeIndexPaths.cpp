/*
 * Turns model indexes into row and column steps, which hold no pointer into the model, and walks
 * such steps back to indexes through the model's own parent() and index().
 */
#include "resultmodels/TreeIndexPaths.h"

TreeIndexPath TreeIndexPaths::pathFromIndex(const QAbstractItemModel& model, const QModelIndex& index)
{
    TreeIndexPath path;
    // Climbs from the index to the top, so each step goes in front of those below it; an invalid
    // index gives an empty path.
    for (QModelIndex step = index; step.isValid(); step = model.parent(step))
        path.prepend(qMakePair(step.row(), step.column()));
    return path;
}

QModelIndex TreeIndexPaths::indexFromPath(const QAbstractItemModel& model, const TreeIndexPath& path)
{
    QModelIndex current;
    for (const auto& step : path) {
        const QModelIndex next = model.index(step.first, step.second, current);
        // When the first step already fails, or the path is empty, current is still the invalid
        // index.
        if (!next.isValid())
            break;
        current = next;
    }
    return current;
}

QList<TreeIndexPath> TreeIndexPaths::pathsFromIndexes(const QAbstractItemModel& model, const QModelIndexList& indexes)
{
    QList<TreeIndexPath> paths;
    for (const QModelIndex& index : indexes)
        paths.append(pathFromIndex(model, index));
    return paths;
}

QModelIndexList TreeIndexPaths::indexesFromPaths(const QAbstractItemModel& model, const QList<TreeIndexPath>& paths)
{
    QModelIndexList indexes;
    for (const TreeIndexPath& path : paths)
        indexes.append(indexFromPath(model, path));
    return indexes;
}
