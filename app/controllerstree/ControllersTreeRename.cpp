// ControllersTree: renaming by the user, the mirrors of other trees' moves and renames, and the display order
// the alphabetical sort stores.
#include "controllerstree/ControllersTree.h"

#include "resultmodels/FilteredTreeItem.h"

bool ControllersTree::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Q_UNUSED(index)
    Q_UNUSED(value)
    Q_UNUSED(role)
    return true;
}

void ControllersTree::moveItem(int type, QVariantList oldpath, QVariantList newpath)
{
    Q_UNUSED(type)
    Q_UNUSED(oldpath)
    Q_UNUSED(newpath)
}

void ControllersTree::changeItemName(int type, QVariantList path, QString name)
{
    Q_UNUSED(type)
    Q_UNUSED(path)
    Q_UNUSED(name)
}

void ControllersTree::renameInMemory(FilteredTreeItem* item, int type, const QString& name)
{
    Q_UNUSED(item)
    Q_UNUSED(type)
    Q_UNUSED(name)
}

void sortControllerCallBack(TreeItem* item, int position, QVariant userValue)
{
    Q_UNUSED(item)
    Q_UNUSED(position)
    Q_UNUSED(userValue)
}

void sortControllerFromOtherTreeCallBack(TreeItem* item, int position, QVariant userValue)
{
    Q_UNUSED(item)
    Q_UNUSED(position)
    Q_UNUSED(userValue)
}
