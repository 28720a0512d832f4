// ControllersTree: drag and drop of assembly lines, working areas and controllers.
#include "controllerstree/ControllersTree.h"

#include "resultmodels/FilteredTreeItem.h"

#include <QMimeData>

QStringList ControllersTree::mimeTypes() const
{
    return QStringList{kMimeType};
}

QMimeData* ControllersTree::mimeData(const QModelIndexList& indexes) const
{
    Q_UNUSED(indexes)
    return new QMimeData();
}

bool ControllersTree::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                   const QModelIndex& parent)
{
    Q_UNUSED(data)
    Q_UNUSED(action)
    Q_UNUSED(row)
    Q_UNUSED(column)
    Q_UNUSED(parent)
    return false;
}

QStringList ControllersTree::getItemDbKeys(const FilteredTreeItem* item)
{
    Q_UNUSED(item)
    return QStringList();
}

void ControllersTree::decreaseDisplayOrders(FilteredTreeItem* parent, int fromOrder)
{
    Q_UNUSED(parent)
    Q_UNUSED(fromOrder)
}

void ControllersTree::increaseDisplayOrders(FilteredTreeItem* parent, int fromOrder)
{
    Q_UNUSED(parent)
    Q_UNUSED(fromOrder)
}

void ControllersTree::moveAssemblyLineInMemory(FilteredTreeItem* line, FilteredTreeItem* factory)
{
    Q_UNUSED(line)
    Q_UNUSED(factory)
}

void ControllersTree::moveWorkingAreaInMemory(FilteredTreeItem* area, FilteredTreeItem* line)
{
    Q_UNUSED(area)
    Q_UNUSED(line)
}

void ControllersTree::moveControllerInMemory(FilteredTreeItem* controller, FilteredTreeItem* area, int row)
{
    Q_UNUSED(controller)
    Q_UNUSED(area)
    Q_UNUSED(row)
}
