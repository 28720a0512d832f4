// ControllersTree: renaming by the user, the mirrors of other trees' moves and renames, and the display order
// the alphabetical sort stores. A rename writes the results database first, through Datas, and changes memory
// only when every statement ran (at once, or once another program let the file go: HeldEditRetry); a mirror changes
// memory only, since the tree where the user acted wrote the database already.
#include "controllerstree/ControllersTree.h"

#include "widgets/HeldEditRetry.h"
#include "database/ControllerDisplayOrderWriter.h"
#include "database/Datas.h"
#include "resultmodels/FilteredTreeItem.h"
#include "utils/AppLog.h"

#include <QPersistentModelIndex>

namespace {

const char* const kRenameUnit = "ControllersTree";

// sName stays empty, since findIndex reads only the type and the path.
sSelectionItem pathSelection(int type, const QVariantList& path)
{
    sSelectionItem item;
    item.iType = type;
    item.vPath = path;
    return item;
}

} // namespace

// An edit with nothing to do (another role, an invalid value, an empty name) returns true and
// changes nothing; an item that is no factory, line or working area returns false. Otherwise the
// result is that of itsEditRetry->run.
bool ControllersTree::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !value.isValid())
        return true;
    FilteredTreeItem* item = getItem(index);
    if (!item)
        return true;
    const QString name = value.toString();
    const sSelectionItem old = getSelectionItem(item);
    if (name.isEmpty())
        return true;
    const int type = getItemType(item);
    if (type != ItemFactory && type != ItemAssemblyLine && type != ItemWorkingArea)
        return false;
    // Keys, path and index are taken before the write and captured by value, because the lambda
    // may run after setData has returned. The keys must hold the old name, by which the database
    // still knows the item.
    const QStringList keys = getItemDbKeys(item);
    const QPersistentModelIndex renamed(index);
    return itsEditRetry->run([this, type, keys, name, renamed, old]() {
        Datas* datas = Datas::getInstance();
        bool held = false;
        if (!datas->writeAtOnce([&] { return datas->renameTreeItem(type, keys, name); }, held))
            return held ? HeldEditRetry::Held : HeldEditRetry::Failed;
        // If the persistent index has died, the old path still fits, as memory takes the new name
        // only further down.
        FilteredTreeItem* now = renamed.isValid() ? getItem(renamed) : findItem(old);
        if (!now) {
            // The item is no more shown where it was asked (the tree was filtered meanwhile): it is read again.
            emit sg_outOfStep();
            return HeldEditRetry::Done;
        }
        renameInMemory(now, type, name);
        const QModelIndex shown = indexFromItem(now);
        emit dataChanged(shown, shown);
        // The path sent is the one from before the rename: a tree that has not taken the new name
        // yet can find the item only by it, as changeItemName does.
        emit itemNameChange(type, old.vPath, name, this);
        return HeldEditRetry::Done;
    });
}

// newpath is the item's own path after the move, and its leading values find the new parent. A
// dropped controller sends five values: factory, line, area, identifier and order. The first three
// find the area, the last is the display order.
void ControllersTree::moveItem(int type, QVariantList oldpath, QVariantList newpath)
{
    FilteredTreeItem* item = findItem(pathSelection(type, oldpath));
    if (!item) {
        APP_WARNING(kRenameUnit, QStringLiteral("pItem is NULL"));
        return;
    }
    switch (type) {
    case ItemAssemblyLine:
        // When the new parent is not shown in this tree, the item stays where it is.
        if (FilteredTreeItem* factory = findItem(pathSelection(ItemFactory, newpath)))
            moveAssemblyLineInMemory(item, factory);
        break;
    case ItemWorkingArea:
        if (FilteredTreeItem* line = findItem(pathSelection(ItemAssemblyLine, newpath)))
            moveWorkingAreaInMemory(item, line);
        break;
    case ItemController:
        // constLast below must not be called on an empty list.
        if (newpath.isEmpty())
            return;
        if (FilteredTreeItem* area = findItem(pathSelection(ItemWorkingArea, newpath)))
            moveControllerInMemory(item, area, newpath.constLast().toInt());
        break;
    default:
        break;
    }
}

// path must still hold the old name, since the item is looked up before it is renamed.
void ControllersTree::changeItemName(int type, QVariantList path, QString name)
{
    const QModelIndex index = findIndex(pathSelection(type, path));
    FilteredTreeItem* item = index.isValid() ? getItem(index) : nullptr;
    if (!item) {
        APP_WARNING(kRenameUnit, QStringLiteral("pItem is NULL"));
        return;
    }
    renameInMemory(item, type, name);
    emit dataChanged(index, index);
}

// A name is stored on its item and copied into the items below under a key for each level: a
// factory's is fact_name, then as_factory on lines, wka_factory on areas and ctrl_factory beneath
// them. Paths and database keys are read from these copies, so one left out would make its item
// impossible to find again. The caller emits dataChanged.
void ControllersTree::renameInMemory(FilteredTreeItem* item, int type, const QString& name)
{
    switch (type) {
    case ItemFactory:
        item->m_itemData.insert(QStringLiteral("fact_name"), name);
        for (TreeItem* line : item->m_childItems) {
            line->m_itemData.insert(QStringLiteral("as_factory"), name);
            for (TreeItem* area : line->m_childItems) {
                area->m_itemData.insert(QStringLiteral("wka_factory"), name);
                setKeyInDescendants(static_cast<FilteredTreeItem*>(area), QStringLiteral("ctrl_factory"), name);
            }
        }
        break;
    case ItemAssemblyLine:
        item->m_itemData.insert(QStringLiteral("AssemblyLineName"), name);
        for (TreeItem* area : item->m_childItems) {
            area->m_itemData.insert(QStringLiteral("wka_assemblyLine"), name);
            setKeyInDescendants(static_cast<FilteredTreeItem*>(area), QStringLiteral("ctrl_assemblyLine"), name);
        }
        break;
    case ItemWorkingArea:
        item->m_itemData.insert(QStringLiteral("wka_name"), name);
        setKeyInDescendants(item, QStringLiteral("ctrl_workingArea"), name);
        break;
    default:
        break;
    }
}

// The position becomes the display order in memory, and in the database too when userValue holds a
// writer. Without one, or with a null one, only memory changes.
void sortControllerCallBack(TreeItem* item, int position, QVariant userValue)
{
    if (!item)
        return;
    item->m_itemData.insert(QStringLiteral("ctrl_displayOrder"), position);
    auto* writer = userValue.canConvert<ControllerDisplayOrderWriter*>()
                       ? userValue.value<ControllerDisplayOrderWriter*>()
                       : nullptr;
    if (!writer)
        return;
    QString error;
    // A write refused for a lock that the sort waits out tells no error.
    if (!writer->write(item->data(QStringLiteral("Controller_Identifier")), position, error) && !error.isEmpty())
        APP_CRITICAL(kRenameUnit, QStringLiteral("SQL Error ") + error);
}

// Takes the same parameters as sortControllerCallBack but leaves userValue unread, so nothing is
// written to the database from here.
void sortControllerFromOtherTreeCallBack(TreeItem* item, int position, QVariant userValue)
{
    Q_UNUSED(userValue)
    if (!item)
        return;
    item->m_itemData.insert(QStringLiteral("ctrl_displayOrder"), position);
}
