// ControllersTree: drag and drop of assembly lines, working areas and controllers. A drag carries the kind and
// the path of each dragged item, so that a drop finds the items again by their values (an item gone since the
// drag began is found no more, and ignored). A drop writes the results database first, through Datas, and moves
// the item in memory only when every statement of the move ran; a controller's place among the controllers of
// its working area is its display order, kept equal in memory and in the database. A file that another program holds
// is waited for from the event loop (HeldEditRetry): the item moves in memory once the file took the move.
#include "controllerstree/ControllersTree.h"

#include "widgets/HeldEditRetry.h"
#include "database/Datas.h"
#include "resultmodels/FilteredTreeItem.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>
#include <QPersistentModelIndex>

#include <algorithm>

namespace {

const QString kDragOrderKey = QStringLiteral("ctrl_displayOrder");

QStringList keyTexts(const FilteredTreeItem* item, std::initializer_list<const char*> keys)
{
    QStringList out;
    for (const char* key : keys)
        out << item->data(QLatin1String(key)).toString();
    return out;
}

int orderOf(const TreeItem* item)
{
    return item->data(kDragOrderKey).toInt();
}

void setControllerPlace(FilteredTreeItem* controller, const QVariant& factory, const QVariant& line,
                        const QVariant& area)
{
    const QString keys[] = {QStringLiteral("ctrl_factory"), QStringLiteral("ctrl_assemblyLine"),
                            QStringLiteral("ctrl_workingArea")};
    const QVariant values[] = {factory, line, area};
    for (int i = 0; i < 3; ++i) {
        controller->m_itemData.insert(keys[i], values[i]);
        ControllersTree::setKeyInDescendants(controller, keys[i], values[i]);
    }
}

// The display order a controller dropped at the shown row of area takes: that of the shown controller now at
// the row (it and those after it make room), or one past the last order when the row is past the end. Orders,
// not rows, place a controller, so that trees showing different controllers place it alike.
int orderAtRow(const FilteredTreeItem* area, int row)
{
    const FilteredTreeItem* atRow = row < 0 ? area->firstFilteredChild() : area->filteredChild(row);
    if (atRow)
        return orderOf(atRow);
    int last = -1;
    for (const TreeItem* child : area->m_childItems)
        last = std::max(last, orderOf(child));
    return last + 1;
}

} // namespace

QStringList ControllersTree::mimeTypes() const
{
    return QStringList{kMimeType};
}

QMimeData* ControllersTree::mimeData(const QModelIndexList& indexes) const
{
    auto* mime = new QMimeData();
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    for (const QModelIndex& index : indexes) {
        if (!index.isValid() || index.model() != this)
            continue;
        const sSelectionItem item = getSelectionItem(index);
        stream << qint32(item.iType) << item.vPath;
    }
    mime->setData(mimeTypes().constFirst(), payload);
    return mime;
}

bool ControllersTree::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                   const QModelIndex& parent)
{
    Q_UNUSED(action)
    Q_UNUSED(column)
    if (!parent.isValid() || !data)
        return false;
    FilteredTreeItem* target = getItem(parent);
    if (!target)
        return false;
    const int targetType = getItemType(target);
    QDataStream stream(data->data(mimeTypes().constFirst()));
    while (!stream.atEnd()) {
        qint32 type = ItemNone;
        sSelectionItem dragged;
        stream >> type >> dragged.vPath;
        if (stream.status() != QDataStream::Ok)
            return true;
        dragged.iType = type;
        if (type != targetType + 1 || type < ItemAssemblyLine || type > ItemController)
            continue;
        FilteredTreeItem* item = findItem(dragged);
        if (!item)
            continue;
        const QVariantList oldPath = getItemPath(item);
        const QStringList oldKeys = getItemDbKeys(item);
        const QStringList newParentKeys = getItemDbKeys(target);
        const QStringList name = type == ItemController     ? keyTexts(item, {"MAC_Address", "Serial_Number"})
                                 : type == ItemAssemblyLine ? keyTexts(item, {"AssemblyLineName"})
                                                            : keyTexts(item, {"wka_name"});
        const int oldOrder = orderOf(item);
        const int newOrder = type == ItemController ? orderAtRow(target, row) : 0;
        const QPersistentModelIndex moved(indexFromItem(item));
        const QPersistentModelIndex to(parent);
        const sSelectionItem targetItem = getSelectionItem(target);
        return itsEditRetry->run([=]() {
            Datas* datas = Datas::getInstance();
            bool held = false;
            const bool written = datas->writeAtOnce(
                [&] {
                    int from = oldOrder;
                    int at = newOrder;
                    return type == ItemController
                               ? datas->moveTreeItemWithOrder(type, name, oldKeys, newParentKeys, from, at)
                               : datas->moveTreeItem(type, name, oldKeys, newParentKeys);
                },
                held);
            if (!written)
                return held ? HeldEditRetry::Held : HeldEditRetry::Failed;
            FilteredTreeItem* movedItem = moved.isValid() ? getItem(moved) : findItem(dragged);
            FilteredTreeItem* target = to.isValid() ? getItem(to) : findItem(targetItem);
            if (!movedItem || !target) {
                // The items are no more shown where they were asked (the tree was filtered meanwhile): it is read
                // again.
                emit sg_outOfStep();
                return HeldEditRetry::Done;
            }
            QVariantList newPath;
            if (type == ItemController) {
                moveControllerInMemory(movedItem, target, newOrder);
                newPath = getItemPath(movedItem);
                newPath.append(newOrder);
            } else {
                if (type == ItemAssemblyLine)
                    moveAssemblyLineInMemory(movedItem, target);
                else
                    moveWorkingAreaInMemory(movedItem, target);
                newPath = getItemPath(movedItem);
            }
            emit itemMoved(type, oldPath, newPath, this);
            return HeldEditRetry::Done;
        });
    }
    return true;
}

QStringList ControllersTree::getItemDbKeys(const FilteredTreeItem* item)
{
    switch (getItemType(item)) {
    case ItemFactory:
        return keyTexts(item, {"fact_name"});
    case ItemAssemblyLine:
        return keyTexts(item, {"as_factory", "AssemblyLineName"});
    case ItemWorkingArea:
        return keyTexts(item, {"wka_factory", "wka_assemblyLine", "wka_name"});
    case ItemController:
        return keyTexts(item,
                        {"ctrl_factory", "ctrl_assemblyLine", "ctrl_workingArea", "MAC_Address", "Serial_Number"});
    default:
        return QStringList();
    }
}

void ControllersTree::decreaseDisplayOrders(FilteredTreeItem* parent, int fromOrder)
{
    if (!parent)
        return;
    for (TreeItem* child : parent->m_childItems)
        if (orderOf(child) >= fromOrder)
            child->m_itemData.insert(kDragOrderKey, orderOf(child) - 1);
}

void ControllersTree::increaseDisplayOrders(FilteredTreeItem* parent, int fromOrder)
{
    if (!parent)
        return;
    for (TreeItem* child : parent->m_childItems)
        if (orderOf(child) >= fromOrder)
            child->m_itemData.insert(kDragOrderKey, orderOf(child) + 1);
}

// The views see a layout change: the persistent indexes (selection, current item) follow their items.
#define CONTROLLERS_TREE_RELAYOUT(change) \
    do { \
        emit layoutAboutToBeChanged(); \
        const QModelIndexList before = persistentIndexList(); \
        change; \
        QModelIndexList after; \
        for (const QModelIndex& index : before) { \
            const QModelIndex moved = indexFromItem(static_cast<FilteredTreeItem*>(index.internalPointer())); \
            after << (moved.isValid() ? moved.sibling(moved.row(), index.column()) : QModelIndex()); \
        } \
        changePersistentIndexList(before, after); \
        emit layoutChanged(); \
    } while (false)

void ControllersTree::moveAssemblyLineInMemory(FilteredTreeItem* line, FilteredTreeItem* factory)
{
    CONTROLLERS_TREE_RELAYOUT({
        factory->appendFilteredChild(line);
        const QVariant name = factory->data(QStringLiteral("fact_name"));
        line->m_itemData.insert(QStringLiteral("as_factory"), name);
        for (TreeItem* area : line->m_childItems) {
            area->m_itemData.insert(QStringLiteral("wka_factory"), name);
            setKeyInDescendants(static_cast<FilteredTreeItem*>(area), QStringLiteral("ctrl_factory"), name);
        }
    });
}

void ControllersTree::moveWorkingAreaInMemory(FilteredTreeItem* area, FilteredTreeItem* line)
{
    CONTROLLERS_TREE_RELAYOUT({
        line->appendFilteredChild(area);
        const QVariant factory = line->data(QStringLiteral("as_factory"));
        const QVariant name = line->data(QStringLiteral("AssemblyLineName"));
        area->m_itemData.insert(QStringLiteral("wka_factory"), factory);
        area->m_itemData.insert(QStringLiteral("wka_assemblyLine"), name);
        setKeyInDescendants(area, QStringLiteral("ctrl_factory"), factory);
        setKeyInDescendants(area, QStringLiteral("ctrl_assemblyLine"), name);
    });
}

// The same arithmetic as the database's: the controller leaves its old place (which closes when it changes
// working area), the controllers of the target from the new order on make room, and the controller takes the
// order; it is placed among its new siblings by order, hidden ones counted.
void ControllersTree::moveControllerInMemory(FilteredTreeItem* controller, FilteredTreeItem* area, int row)
{
    CONTROLLERS_TREE_RELAYOUT({
        auto* oldArea = static_cast<FilteredTreeItem*>(controller->m_parentItem);
        const int oldOrder = orderOf(controller);
        controller->m_itemData.insert(kDragOrderKey, -1);
        if (oldArea != area)
            decreaseDisplayOrders(oldArea, oldOrder);
        increaseDisplayOrders(area, row);
        controller->m_itemData.insert(kDragOrderKey, row);
        area->appendFilteredChild(controller);
        int position = 0;
        for (const TreeItem* sibling : area->m_childItems)
            if (sibling != controller && orderOf(sibling) < row)
                ++position;
        area->moveFilteredChild(area->m_childItems.size() - 1, position);
        setControllerPlace(controller, area->data(QStringLiteral("wka_factory")),
                           area->data(QStringLiteral("wka_assemblyLine")), area->data(QStringLiteral("wka_name")));
    });
}

#undef CONTROLLERS_TREE_RELAYOUT
