// InternalTableTree: a small tree shown in one cell of a result table. It knows the cell it sits in, reports
// the range its content would have to scroll (so that the table can grow the row until nothing scrolls), and
// owns the model set on it: the model is deleted with the tree, so a model shared with another view must not be
// given to it.
// GUI thread only.
#pragma once

#include "controllerstree/MultiSelectTreeView.h"

#include <QModelIndex>

class QItemSelection;

class InternalTableTree : public MultiSelectTreeView {
    Q_OBJECT

public:
    InternalTableTree(const int& row, const int& column, QWidget* parent = nullptr);
    ~InternalTableTree() override;

    int row() const { return m_iRow; }
    int column() const { return m_iColumn; }

signals:
    void verticalRange(int, int);
    void selectedIndex(QModelIndex);

protected slots:
    void onRetranslate();
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void onVerticalRange(int min, int max);

private:
    int m_iRow;
    int m_iColumn;
};
