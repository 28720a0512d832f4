/*
 * Passes the model's insertion to QAbstractItemView, then emits the two-argument overload with the
 * row range, without the parent.
 */
#include "resultwindows/TableWithTrees.h"

TableWithTrees::TableWithTrees(QWidget* parent) : TableRowSelection(parent) {}

void TableWithTrees::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
    emit rowsInserted(start, end);
}

#include "moc_TableWithTrees.cpp"
