// MultiSelectTreeView: a tree view that turns every selection change into the leaves newly selected, the leaves
// deselected and the current index, sent in one signal. A selected node stands for all the leaves below it
// (depth first, column 0 children only); only column 0 indexes of a change are expanded, so a selected row counts
// once.
// GUI thread only.
#pragma once

#include <QModelIndex>
#include <QModelIndexList>
#include <QTreeView>

class QItemSelection;

class MultiSelectTreeView : public QTreeView {
    Q_OBJECT

public:
    explicit MultiSelectTreeView(QWidget* parent = nullptr);

    // The leaves below index, depth first: index itself when it has no children, nothing when it is invalid.
    QModelIndexList collectLeaves(const QModelIndex& index) const;

signals:
    // Sent on every selection change, also when both lists are empty; currentSelectedIndex is the first index
    // of the change's selected part (any column), invalid when it has none.
    void selectionListChanged(QModelIndexList newSelected, QModelIndexList deselected,
                              QModelIndex currentSelectedIndex);

protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    QModelIndexList leavesOfFirstColumn(const QItemSelection& selection) const;
    void appendLeaves(const QModelIndex& index, QModelIndexList& leaves) const;
};
