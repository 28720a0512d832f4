// myComboBoxTreeView: the tree view of myComboBoxTree's drop-down; it only opens the view's interaction state to
// the box, which resets a drag selection that a click into the check boxes left behind. GUI thread only.
#pragma once

#include <QTreeView>

class myComboBoxTreeView : public QTreeView {
    Q_OBJECT

public:
    explicit myComboBoxTreeView(QWidget* parent = nullptr);

    // Whether a drag selection is under way, and its end.
    bool isDragSelecting() const { return state() == DragSelectingState; }
    void resetState() { setState(NoState); }
};
