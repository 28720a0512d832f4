// MultiSelectTreeView: the leaves of each selection change.
#include "controllerstree/MultiSelectTreeView.h"

#include <QItemSelection>
#include <QMetaType>

MultiSelectTreeView::MultiSelectTreeView(QWidget* parent) : QTreeView(parent)
{
    // The signal may also cross queued connections.
    qRegisterMetaType<QModelIndexList>("QModelIndexList");
}

QModelIndexList MultiSelectTreeView::collectLeaves(const QModelIndex& index) const
{
    QModelIndexList leaves;
    appendLeaves(index, leaves);
    return leaves;
}

void MultiSelectTreeView::appendLeaves(const QModelIndex& index, QModelIndexList& leaves) const
{
    // Stops on an invalid index, whose row and column are -1, and on a view without a model, which
    // rowCount below would dereference.
    if (index.row() < 0 || index.column() < 0 || !index.model() || !model())
        return;
    const int rows = model()->rowCount(index);
    // A node without rows is its own leaf. For a node holding A and B, where B holds C and D, the
    // list becomes A, C, D.
    if (rows <= 0) {
        leaves << index;
        return;
    }
    for (int row = 0; row < rows; ++row)
        appendLeaves(index.model()->index(row, 0, index), leaves);
}

QModelIndexList MultiSelectTreeView::leavesOfFirstColumn(const QItemSelection& selection) const
{
    QModelIndexList leaves;
    // Duplicates are not removed: when a change holds both a parent and one of its leaves, that
    // leaf is listed twice.
    for (const QModelIndex& index : selection.indexes())
        if (index.column() == 0)
            appendLeaves(index, leaves);
    return leaves;
}

void MultiSelectTreeView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    const QModelIndexList newSelected = leavesOfFirstColumn(selected);
    const QModelIndexList deselectedLeaves = leavesOfFirstColumn(deselected);
    const QModelIndexList selectedIndexes = selected.indexes();
    // The change holds only what was added, so a pure deselection sends an invalid index even if
    // other items remain selected.
    const QModelIndex current = selectedIndexes.isEmpty() ? QModelIndex() : selectedIndexes.first();
    emit selectionListChanged(newSelected, deselectedLeaves, current);
}

#include "moc_MultiSelectTreeView.cpp"
