// RightClickTreeView: the tree view of the result tree and of the controllers tree. It reports right clicks with
// the index under the cursor and the screen position, turns the Delete key into a delete request, reports each
// selection change as the first newly selected index (or as an empty change), can be made unselectable by the
// mouse, and saves and restores which nodes are expanded.
// GUI thread only.
#pragma once

#include <QModelIndex>
#include <QModelIndexList>
#include <QPoint>
#include <QTreeView>

class QItemSelection;
class QKeyEvent;
class QMouseEvent;

class RightClickTreeView : public QTreeView {
    Q_OBJECT

public:
    explicit RightClickTreeView(QWidget* parent = nullptr);

    // Expands each index of the list, in list order.
    void expandIndexes(const QModelIndexList& indexes);
    // Every expanded index, depth first in pre-order; the children of a collapsed node are not visited.
    QModelIndexList getExpandedIndexes() const;
    // The first of the selected indexes; invalid when nothing is selected.
    QModelIndex getFirstSelectedIndex() const;
    QModelIndexList getSelectedIndexes() const;

    bool isSelectable() const { return itsSelectable; }

signals:
    // The Delete key was pressed.
    void sg_deleteSelectedItem();
    // Right button pressed over index (invalid over empty space), at mousePos in screen coordinates; sent
    // before the selection changes.
    void rightClicked(QModelIndex index, QPoint mousePos);
    // Same arguments as rightClicked; this view never sends it.
    void leftClicked(QModelIndex index, QPoint mousePos);
    // A selection change added nothing.
    void sg_selectionEmpty();
    // A selection change added items: the first of them, or the cell of its row last pressed or reached by the
    // keyboard when that was another column.
    void sg_selectionChange(QModelIndex firstSelect);

public slots:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    // Expands every ancestor of index, not index itself.
    void expandTo(QModelIndex index);
    // While false the mouse neither selects nor expands anything.
    void setSelectable(bool bSelectable);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void collectExpanded(const QModelIndex& index, QModelIndexList& expanded) const;

    bool itsSelectable = true;
    // The index under the last mouse press (invalid for a button other than left or right), or the current
    // index just before the last key press other than Delete.
    QModelIndex itsLastIndex;
};
