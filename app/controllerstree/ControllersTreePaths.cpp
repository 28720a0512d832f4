// ControllersTree: the paths that name items across rebuilds and trees, and the lookup of an item by its path.
// A path holds, from the factory down, the values that tell an item from its siblings; the lookup walks the
// shown children level by level and needs every position it reads: a shorter path names nothing.
#include "controllerstree/ControllersTree.h"

#include "resultmodels/FilteredTreeItem.h"

namespace {

// The order is the layout of a path: the first four values name a controller, all five a unit.
// findIndex reads the positions by number, so a key added or moved here must be matched there.
const char* const kUnitPathKeys[] = {"ctrl_factory", "ctrl_assemblyLine", "ctrl_workingArea", "Controller_Identifier",
                                     "TU_ID_inController"};

void append(QVariantList& path, const FilteredTreeItem* item, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        path.append(item->data(QLatin1String(key)));
}

// count may be 0 to 5, the length of kUnitPathKeys; nothing checks it. A controller passes 4,
// which stops before TU_ID_inController.
void appendUnit(QVariantList& path, const FilteredTreeItem* item, int count = 5)
{
    for (int i = 0; i < count; ++i)
        path.append(item->data(QLatin1String(kUnitPathKeys[i])));
}

// One step of the walk: the first shown child matching every key with its value.
struct Step {
    // Parallel lists: values[i] is what the child must hold under keys[i].
    QStringList keys;
    QVariantList values;
};

} // namespace

sSelectionItem ControllersTree::getSelectionItem(const FilteredTreeItem* item)
{
    sSelectionItem selection;
    selection.iType = ItemNone;
    if (!item)
        return selection;
    const int type = getItemType(item);
    // A folder has no type of its own in a selection: it takes the type and path of its unit, so
    // looking it up again finds the unit. Only sName still comes from the folder.
    selection.iType = (type == ItemToolsFolder || type == ItemPsetsFolder) ? int(ItemTighteningUnit) : type;
    QVariantList& path = selection.vPath;
    switch (type) {
    case ItemFactory:
        append(path, item, {"fact_name"});
        break;
    case ItemAssemblyLine:
        append(path, item, {"as_factory", "AssemblyLineName"});
        break;
    case ItemWorkingArea:
        append(path, item, {"wka_factory", "wka_assemblyLine", "wka_name"});
        break;
    case ItemController:
        appendUnit(path, item, 4);
        break;
    case ItemTighteningUnit:
    case ItemToolsFolder:
    case ItemPsetsFolder:
        appendUnit(path, item);
        break;
    case ItemSpindle:
        appendUnit(path, item);
        append(path, item, {"spindleID"});
        break;
    case ItemTool:
        appendUnit(path, item);
        append(path, item, {"spindleID", "spindleSerial"});
        break;
    case ItemPsetNumber:
        appendUnit(path, item);
        append(path, item, {"psetID"});
        break;
    case ItemPset: {
        // PSets do not carry the place: their history does.
        const auto* history = static_cast<const FilteredTreeItem*>(item->m_parentItem);
        // Without a parent, three invalid values hold positions 0 to 2, so that psetID stays at 5
        // and the two GUID halves at 6 and 7, where findIndex reads them.
        if (history)
            append(path, history, {"ctrl_factory", "ctrl_assemblyLine", "ctrl_workingArea"});
        else
            path << QVariant() << QVariant() << QVariant();
        append(path, item, {"Controller_Identifier", "TU_ID_inController", "psetID", "psetIDGUID1", "psetIDGUID2"});
        break;
    }
    default:
        break;
    }
    selection.sName = getDisplayText(item).toString();
    return selection;
}

sSelectionItem ControllersTree::getSelectionItem(const QModelIndex& index) const
{
    // An invalid index gives ItemNone with an empty path, which findIndex answers with an invalid
    // index.
    return getSelectionItem(index.isValid() ? getItem(index) : nullptr);
}

QVariantList ControllersTree::getItemPath(const FilteredTreeItem* item)
{
    return getSelectionItem(item).vPath;
}

// The first switch tells how many path values the type needs, the second adds the levels below the
// unit. A spindle needs 6 values but takes 7 steps: five places, the tools folder, which is
// matched by its type because no path holds it, and the spindleID.
QModelIndex ControllersTree::findIndex(const sSelectionItem& selection) const
{
    const QVariantList& path = selection.vPath;
    const QString typeKey = kItemTypeKey;
    QList<Step> steps;
    int needed = 0;
    switch (selection.iType) {
    case ItemFactory:
        needed = 1;
        break;
    case ItemAssemblyLine:
        needed = 2;
        break;
    case ItemWorkingArea:
        needed = 3;
        break;
    case ItemController:
        needed = 4;
        break;
    case ItemTighteningUnit:
        needed = 5;
        break;
    case ItemSpindle:
    case ItemPsetNumber:
        needed = 6;
        break;
    case ItemTool:
        needed = 7;
        break;
    case ItemPset:
        needed = 8;
        break;
    default:
        return QModelIndex();
    }
    // This check is what makes each path.at below valid. A longer path is accepted and its tail
    // ignored; moveItem relies on that to find a parent from the path of its child.
    if (path.size() < needed || !m_rootItem)
        return QModelIndex();
    // Each ancestor is matched by its own name key, while the path values of a controller come
    // from its ctrl_ copies of those names. The lookup therefore works only while the copies equal
    // the names above, which the move and rename functions maintain.
    const char* const placeKeys[] = {"fact_name", "AssemblyLineName", "wka_name", "Controller_Identifier",
                                     "TU_ID_inController"};
    // At most the five place levels: a working area takes 3 steps here, a tool (7 values) takes 5
    // and gets the rest from the switch below.
    for (int level = 0; level < std::min(needed, 5); ++level)
        steps.append({{QLatin1String(placeKeys[level])}, {path.at(level)}});
    switch (selection.iType) {
    case ItemSpindle:
        steps.append({{typeKey}, {int(ItemToolsFolder)}});
        steps.append({{QStringLiteral("spindleID")}, {path.at(5)}});
        break;
    case ItemTool:
        steps.append({{typeKey}, {int(ItemToolsFolder)}});
        steps.append({{QStringLiteral("spindleID")}, {path.at(5)}});
        // The same value is matched on two successive levels: an item between the spindle and its
        // tools carries the spindleID too. Dropping this step would look for the serial one level
        // too high.
        steps.append({{QStringLiteral("spindleID")}, {path.at(5)}});
        steps.append({{QStringLiteral("spindleSerial")}, {path.at(6)}});
        break;
    case ItemPsetNumber:
        steps.append({{typeKey}, {int(ItemPsetsFolder)}});
        steps.append({{QStringLiteral("psetID")}, {path.at(5)}});
        break;
    case ItemPset:
        steps.append({{typeKey}, {int(ItemPsetsFolder)}});
        steps.append({{QStringLiteral("psetID")}, {path.at(5)}});
        steps.append({{QStringLiteral("psetID")}, {path.at(5)}});
        steps.append({{QStringLiteral("psetIDGUID1"), QStringLiteral("psetIDGUID2")}, {path.at(6), path.at(7)}});
        break;
    default:
        break;
    }
    QModelIndex index;
    const FilteredTreeItem* current = m_rootItem;
    for (const Step& step : steps) {
        const int row = current->childRowByValues(step.values, step.keys);
        if (row < 0)
            return QModelIndex();
        // The local index hides the member function of that name, hence this->. On the first pass
        // it is still invalid, which makes the root the parent.
        index = this->index(row, 0, index);
        current = current->filteredChild(row);
        if (!current || !index.isValid())
            return QModelIndex();
    }
    return index;
}

// Gives null when a step of the path matches no shown child, so an item that the filter hides is
// not found either.
FilteredTreeItem* ControllersTree::findItem(const sSelectionItem& selection) const
{
    const QModelIndex index = findIndex(selection);
    return index.isValid() ? getItem(index) : nullptr;
}

bool ControllersTree::itemExists(const sSelectionItem& selection) const
{
    return findIndex(selection).isValid();
}

// Writes the key into everything below item, hidden children included, but not into item itself:
// the caller sets the item's own key, which often has another name (wka_name on the area,
// ctrl_workingArea below it). No signal is emitted.
void ControllersTree::setKeyInDescendants(FilteredTreeItem* item, const QString& key, const QVariant& value)
{
    if (!item)
        return;
    for (TreeItem* child : item->m_childItems) {
        child->m_itemData.insert(key, value);
        setKeyInDescendants(static_cast<FilteredTreeItem*>(child), key, value);
    }
}
