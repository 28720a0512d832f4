// TableRowSelection: the body table of the result table views; reports the first index of every selection
// change that adds something (a change that only removes reports nothing).
// GUI thread only.
#pragma once

#include <QModelIndex>
#include <QTableView>

class QItemSelection;

class TableRowSelection : public QTableView {
    Q_OBJECT

public:
    explicit TableRowSelection(QWidget* parent = nullptr);

signals:
    void rowSelected(QModelIndex index);

protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
};
