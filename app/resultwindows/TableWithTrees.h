// TableWithTrees: a body table that announces the rows its model inserted, after the view has taken them in.
// GUI thread only.
#pragma once

#include "resultwindows/TableRowSelection.h"

class TableWithTrees : public TableRowSelection {
    Q_OBJECT

public:
    explicit TableWithTrees(QWidget* parent = nullptr);

signals:
    void rowsInserted(int firstRow, int lastRow);

protected slots:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
};
