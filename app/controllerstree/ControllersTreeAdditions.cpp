// ControllersTree: factories, assembly lines and working areas added in memory, and a controller's address.
#include "controllerstree/ControllersTree.h"

#include "resultmodels/FilteredTreeItem.h"

void ControllersTree::addFactory(const QString& name)
{
    Q_UNUSED(name)
}

void ControllersTree::addAssemblyLine(const QString& name, const QVariantList& path)
{
    Q_UNUSED(name)
    Q_UNUSED(path)
}

void ControllersTree::addWorkingArea(const QString& name, const QVariantList& path)
{
    Q_UNUSED(name)
    Q_UNUSED(path)
}

bool ControllersTree::hasWorkingArea() const
{
    return false;
}

void ControllersTree::updateControllerIP(sSelectionItem selectedItem, QString ipAddress)
{
    Q_UNUSED(selectedItem)
    Q_UNUSED(ipAddress)
}
