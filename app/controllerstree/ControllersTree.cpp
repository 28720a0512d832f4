// ControllersTree: construction, the relays to Datas, item flags, kinds and the expanded indexes.
#include "controllerstree/ControllersTree.h"

#include "controllerstree/ControllersTreeBuilder.h"
#include "widgets/HeldEditRetry.h"
#include "database/Datas.h"
#include "resultmodels/FilteredTreeItem.h"
#include "settings/Settings.h"
#include "utils/ControllerTypeIcons.h"
#include "utils/ThreadJoin.h"

#include <QThread>

const QString ControllersTree::kItemTypeKey = QStringLiteral("ItemType");
const QString ControllersTree::kSystemKey = QStringLiteral("DCT_MOT_SYSTEM");
const QString ControllersTree::kMimeType = QStringLiteral("application/x-treemodeldatalist");

// No build ran for a copy, so its running counts stay at -1, while the stored counts are taken
// over from the source. A source without a root leaves the copy without one too, until ensureRoot
// or a build makes it.
ControllersTree::ControllersTree(ControllersTree* source)
    : FilteredTreeModel(nullptr), itsEditRetry(std::make_unique<HeldEditRetry>())
{
    std::fill(std::begin(itsLoadedCount), std::end(itsLoadedCount), -1);
    if (source && source->rootItem())
        m_rootItem = FilteredTreeItem::copy(nullptr, source->rootItem());
    if (source) {
        itsStoredControllers = source->itsStoredControllers;
        itsStoredWorkingAreas = source->itsStoredWorkingAreas;
    }
    connectRelays();
}

ControllersTree::ControllersTree(const bool& load, QObject* parent)
    : FilteredTreeModel(parent), itsEditRetry(std::make_unique<HeldEditRetry>())
{
    std::fill(std::begin(itsLoadedCount), std::end(itsLoadedCount), -1);
    connectRelays();
    // During construction the virtual call reaches ControllersTree's own setupModelData; an
    // override in a derived class would not run from here.
    if (load)
        setupModelData();
}

ControllersTree::~ControllersTree()
{
    // The order matters. The interruption is what the builder polls between rows, so a long build
    // ends early; quit alone takes effect once the build has returned. The join comes before the
    // deletions, since the worker uses the builder until its build ends.
    if (itsBuildThread) {
        itsBuildThread->requestInterruption();
        itsBuildThread->quit();
        ThreadJoin::join(*itsBuildThread);
        delete itsBuildThread;
        itsBuildThread = nullptr;
    }
    // The builder deletes the root it built and nobody took.
    itsBuilder.reset();
}

void ControllersTree::connectRelays()
{
    // The relayed signals carry the tree; their listeners may be on other threads.
    qRegisterMetaType<ControllersTree*>("ControllersTree*");
    if (Settings* settings = Settings::existingInstance())
        connect(settings, &SoftSettings::languageChanged, this, &ControllersTree::onRetranslate);
    Datas* datas = Datas::getInstance();
    connect(this, &ControllersTree::itemMoved, datas, &Datas::controllerTreeItemMoved);
    connect(this, &ControllersTree::itemNameChange, datas, &Datas::controllerTreeItemNameChange);
}

void ControllersTree::ensureRoot()
{
    if (!m_rootItem)
        m_rootItem = new FilteredTreeItem(nullptr);
    // The text is written at each call, on a root that already exists too, so a root made under
    // another language gets the present translation.
    m_rootItem->m_itemData.insert(kSystemKey, tr("DCT_MOT_SYSTEM"));
    m_rootItem->m_columnCount = 1;
}

namespace {

// Factories are the top level and cannot be dragged; controllers can be dragged but take no drop
// and no new name. An unknown kind, ItemNone included, gets no flag and so shows as disabled.
Qt::ItemFlags treeItemKindFlags(int kind)
{
    const Qt::ItemFlags shown = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    switch (kind) {
    case ItemFactory:
        return shown | Qt::ItemIsEditable | Qt::ItemIsDropEnabled;
    case ItemAssemblyLine:
    case ItemWorkingArea:
        return shown | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    case ItemController:
        return shown | Qt::ItemIsDragEnabled;
    case ItemTighteningUnit:
    case ItemSpindle:
    case ItemToolsFolder:
    case ItemTool:
    case ItemPsetsFolder:
    case ItemPsetNumber:
    case ItemPset:
        return shown;
    default:
        return Qt::NoItemFlags;
    }
}

} // namespace

Qt::ItemFlags ControllersTree::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags kind = treeItemKindFlags(getItemType(getItem(index)));
    if (HeldEditRetry::anyWaits())
        return kind & ~(Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
    return kind;
}

Qt::DropActions ControllersTree::supportedDropActions() const
{
    return Qt::MoveAction;
}

QString ControllersTree::controllerTypeIconPath(int controllerType)
{
    return storedControllerIconPath(controllerType);
}

// The index must be one of the tree's own: the internal pointer is cast unchecked, and a proxy's
// index carries something else there.
int ControllersTree::getItemType(const QModelIndex& index)
{
    if (!index.isValid())
        return ItemNone;
    return getItemType(static_cast<const FilteredTreeItem*>(index.internalPointer()));
}

int ControllersTree::getItemType(const FilteredTreeItem* item)
{
    return item ? item->data(kItemTypeKey).toInt() : ItemNone;
}

namespace {

// The item must not be null. The callers compare its own kind first, and a null item already fails
// there as ItemNone.
int parentType(const FilteredTreeItem* item)
{
    return ControllersTree::getItemType(static_cast<const FilteredTreeItem*>(item->m_parentItem));
}

} // namespace

bool ControllersTree::isFactory(const FilteredTreeItem* item)
{
    return getItemType(item) == ItemFactory;
}

bool ControllersTree::isAssemblyLine(const FilteredTreeItem* item)
{
    return getItemType(item) == ItemAssemblyLine;
}

bool ControllersTree::isWorkingArea(const FilteredTreeItem* item)
{
    return getItemType(item) == ItemWorkingArea;
}

bool ControllersTree::isController(const FilteredTreeItem* item)
{
    return getItemType(item) == ItemController;
}

bool ControllersTree::isTighteningUnitOrFolder(const FilteredTreeItem* item)
{
    const int type = getItemType(item);
    return type == ItemTighteningUnit || type == ItemToolsFolder || type == ItemPsetsFolder;
}

// Going down, the kinds are tools folder 7, spindle 6, history 6, tool 8. The upper 6 has a 7
// above it and is the spindle; the lower one has a 6 above it and is the history.
bool ControllersTree::isSpindle(const FilteredTreeItem* item)
{
    return getItemType(item) == ItemSpindle && parentType(item) != ItemSpindle;
}

bool ControllersTree::isToolHistory(const FilteredTreeItem* item)
{
    return getItemType(item) == ItemSpindle && parentType(item) == ItemSpindle;
}

bool ControllersTree::isTool(const FilteredTreeItem* item)
{
    return getItemType(item) == ItemTool;
}

// The same test on kind 10: under the PSets folder (9) the item is a number, under another 10 it
// is that number's history.
bool ControllersTree::isPsetNumber(const FilteredTreeItem* item)
{
    return getItemType(item) == ItemPsetNumber && parentType(item) != ItemPsetNumber;
}

bool ControllersTree::isPsetHistory(const FilteredTreeItem* item)
{
    return getItemType(item) == ItemPsetNumber && parentType(item) == ItemPsetNumber;
}

bool ControllersTree::isPset(const FilteredTreeItem* item)
{
    return getItemType(item) == ItemPset;
}

// Descends from factory to line to area and stops at the first area that has a child, since an
// area's children are controllers. A factory whose lines hold empty areas gives false, as does a
// null item.
bool ControllersTree::hasControllers(const FilteredTreeItem* item)
{
    switch (getItemType(item)) {
    case ItemFactory:
    case ItemAssemblyLine:
        for (TreeItem* child : item->m_childItems)
            if (hasControllers(static_cast<const FilteredTreeItem*>(child)))
                return true;
        return false;
    case ItemWorkingArea:
        return !item->m_childItems.isEmpty();
    default:
        return false;
    }
}

int ControllersTree::controllerTypeCode(const FilteredTreeItem* item)
{
    if (!item)
        return 0;
    const QVariant type = item->data(QStringLiteral("ctrl_type"));
    // The builder stores a list such as {50, 0}, whose first value, 50, is the type. value(0) of
    // an empty list is an invalid variant and gives 0.
    if (type.type() == QVariant::List)
        return type.toList().value(0).toInt();
    return type.toInt();
}

void ControllersTree::expanded(QModelIndex index)
{
    itsExpanded.append(index);
}

void ControllersTree::collapsed(QModelIndex index)
{
    itsExpanded.removeOne(index);
}

#include "moc_ControllersTree.cpp"
