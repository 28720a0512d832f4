/*
 * Signals a newly selected index only after the base view has handled the change, so receivers
 * find the view already up to date.
 */
#include "resultwindows/TableRowSelection.h"

#include <QItemSelection>

TableRowSelection::TableRowSelection(QWidget* parent) : QTableView(parent) {}

void TableRowSelection::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    const QModelIndexList added = selected.indexes();
    if (!added.isEmpty())
        emit rowSelected(added.first());
}

#include "moc_TableRowSelection.cpp"
