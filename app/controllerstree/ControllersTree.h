// ControllersTree: the item model of the system hierarchy kept in the results database: under an invisible root
// the factories, their assembly lines, working areas and controllers; under each controller its tightening
// units; under each tightening unit a tools folder (spindles, each with the history of the tools seen on it) and
// a PSets folder (PSet numbers, each with the history of the PSet versions used). Every item keeps its values
// in its data map; the integer under "ItemType" (ControllersTreeItemType) tells its kind, and the copies of the
// names above it (factory, line, area, controller identifier) name it by a path that survives a rebuild.
// The tree is built either synchronously (setupModelData) or on a worker thread with a connection of its own
// (startModelBuild): the worker fills a root that it hands over by a queued signal, and its progress reaches
// the tree (and the loading wheel connected to it) by queued signals as well. Edits write the results database
// first, through Datas' hierarchy operations, and change memory only when the database accepted them; every
// tree relays its moves and renames through Datas so that the other trees can repeat them in memory.
// GUI thread only: the model, its items and its slots live and run on the GUI thread; only the worker of a
// build touches the database off it, on items it alone holds until the handover.
#pragma once

#include "database/sSelectionItem.h"
#include "resultmodels/FilteredTreeModel.h"
#include "widgets/TypeEltCtrlProgression.h"

#include <QIcon>
#include <QList>
#include <QMetaType>
#include <QModelIndex>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <memory>

class ControllersTreeBuilder;
class FilteredTreeItem;
class HeldEditRetry;
class QMimeData;
class QThread;
class TreeItem;

// The kind of a controllers-tree item, stored as an integer under "ItemType". Kinds 6 and 10 serve twice: an
// item whose parent has the same kind is the history folder of that spindle or PSet number.
enum ControllersTreeItemType : int {
    ItemNone = 0,
    ItemFactory = 1,
    ItemAssemblyLine = 2,
    ItemWorkingArea = 3,
    ItemController = 4,
    ItemTighteningUnit = 5,
    ItemSpindle = 6,
    ItemToolsFolder = 7,
    ItemTool = 8,
    ItemPsetsFolder = 9,
    ItemPsetNumber = 10,
    ItemPset = 11
};

class ControllersTree : public FilteredTreeModel {
    Q_OBJECT

public:
    // The data key of every item's kind and the key of the root's text.
    static const QString kItemTypeKey;
    static const QString kSystemKey;
    // The mime type of a drag inside one tree.
    static const QString kMimeType;
    // The two battery-tool controller types: no tightening units in the tree.
    static constexpr int kBatteryControllerType = 50;
    static constexpr int kStandaloneBatteryControllerType = 51;
    // Tightening units numbered from here on are battery tools.
    static constexpr int kFirstBatteryUnit = 50;

    // A copy of source's items (none when source is null or has no root); no database access, no parent.
    explicit ControllersTree(ControllersTree* source);
    // With load, builds at once from the results database (setupModelData).
    explicit ControllersTree(const bool& load = false, QObject* parent = nullptr);
    // Waits for a build still running on its worker; its root is then discarded.
    ~ControllersTree() override;

    // Item model (display roles in ControllersTreeDisplay.cpp; edits, drag and drop in the edit files).
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Renames a factory, assembly line or working area: database first, then memory, then itemNameChange. The
    // rename and the drops below are made through editRetry(): a results file that another program holds is waited
    // for from the event loop, and memory changes once the file took the edit. False when it was refused or failed.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QStringList mimeTypes() const override;
    // The payload names the dragged items by kind and path, never by address.
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;
    // While an edit of any tree waits for the results file, no item is editable, dragged or dropped on.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The tries of this tree's edits (its panel's additions and sort go through it too).
    HeldEditRetry* editRetry() const { return itsEditRetry.get(); }

    // Building (ControllersTreeBuild.cpp).
    // Fills the tree from the results database on the calling thread's connection, emitting the progression;
    // a second build on the same tree appends the hierarchy again.
    virtual void setupModelData();
    // Builds a new tree on a worker thread with its own connection; when it is handed over the model is reset
    // to it and sg_modelBuilt is emitted. Nothing when a build is already running.
    void startModelBuild();
    bool isBuilding() const;
    // The running counts of the last build, -1 for a kind not met (or no build).
    int loadedCount(TypeEltCtrlProgression kind) const;
    // What the last build counted in the database beside the tree (a copy has its source's): the stored
    // controllers, placed or not, and whether a working area is stored (also once one was added in memory). None
    // before a build.
    int storedControllerCount() const { return itsStoredControllers; }
    bool hasStoredWorkingAreas() const { return itsStoredWorkingAreas; }
    // Whether the last build's reads gave up waiting for another program that held the results file: the tree does
    // not show what the file holds.
    bool buildGaveUpForHeldFile() const { return itsBuildGaveUpForHeldFile; }

    // Kinds and predicates (ControllersTree.cpp); false (or 0) for a null item.
    static QString controllerTypeIconPath(int controllerType);
    static int getItemType(const QModelIndex& index);
    static int getItemType(const FilteredTreeItem* item);
    static bool isFactory(const FilteredTreeItem* item);
    static bool isAssemblyLine(const FilteredTreeItem* item);
    static bool isWorkingArea(const FilteredTreeItem* item);
    static bool isController(const FilteredTreeItem* item);
    static bool isTighteningUnitOrFolder(const FilteredTreeItem* item);
    static bool isSpindle(const FilteredTreeItem* item);
    static bool isToolHistory(const FilteredTreeItem* item);
    static bool isTool(const FilteredTreeItem* item);
    static bool isPsetNumber(const FilteredTreeItem* item);
    static bool isPsetHistory(const FilteredTreeItem* item);
    static bool isPset(const FilteredTreeItem* item);
    // Whether a factory, line or area holds a controller (hidden children too).
    static bool hasControllers(const FilteredTreeItem* item);
    // The type code of a controller item's "ctrl_type" (a list's first value, or the plain integer).
    static int controllerTypeCode(const FilteredTreeItem* item);
    const QList<QModelIndex>& expandedIndexes() const { return itsExpanded; }

    // Tool information (ControllersTreeTools.cpp): "toolModel" and "userComment" of a tool item from a stored
    // result it took part in; the item is unchanged when there is none.
    static void setupToolInfo(FilteredTreeItem* item);
    static void setupToolInfoFromResult(FilteredTreeItem* item, const QVariant& guid1, const QVariant& guid2);

    // Texts, tooltips and icons (ControllersTreeDisplay.cpp), read at every call.
    static QVariant getDisplayText(const FilteredTreeItem* item);
    static QVariant getToolTip(const FilteredTreeItem* item);
    static QIcon getIcon(const FilteredTreeItem* item);
    static QPixmap getPixmap(const FilteredTreeItem* item);
    // The display texts of the index and its ancestors, top-most first, one a line, indented by level.
    static QString getItemPathText(QAbstractItemModel* model, const QModelIndex& index);

    // Paths and lookup (ControllersTreePaths.cpp). A path too short for its kind names nothing.
    static sSelectionItem getSelectionItem(const FilteredTreeItem* item);
    sSelectionItem getSelectionItem(const QModelIndex& index) const;
    static QVariantList getItemPath(const FilteredTreeItem* item);
    // The shown item named by the selection, or an invalid index / null / false.
    QModelIndex findIndex(const sSelectionItem& selection) const;
    FilteredTreeItem* findItem(const sSelectionItem& selection) const;
    bool itemExists(const sSelectionItem& selection) const;
    using FilteredTreeModel::findItem;
    // Sets key in every descendant of item (hidden ones too), not in item itself.
    static void setKeyInDescendants(FilteredTreeItem* item, const QString& key, const QVariant& value);

    // Drag and drop (ControllersTreeDrag.cpp).
    // The texts that find the item's row in the database: factory, line, area, controller (MAC and serial).
    static QStringList getItemDbKeys(const FilteredTreeItem* item);
    static void decreaseDisplayOrders(FilteredTreeItem* parent, int fromOrder);
    static void increaseDisplayOrders(FilteredTreeItem* parent, int fromOrder);

    // In-memory additions (ControllersTreeAdditions.cpp): no database access, no row notifications.
    void addFactory(const QString& name);
    void addAssemblyLine(const QString& name, const QVariantList& path);
    void addWorkingArea(const QString& name, const QVariantList& path);
    bool hasWorkingArea() const;

signals:
    void refresh();
    void itemMoved(int type, QVariantList oldpath, QVariantList newpath, ControllersTree* model);
    void itemNameChange(int type, QVariantList oldpath, QString newName, ControllersTree* model);
    // An element of that kind is being loaded; the integer is its running index over the whole build.
    void sg_loadedElementsProgression(TypeEltCtrlProgression kind, int index);
    // A build started with startModelBuild was handed over and the model reset to it.
    void sg_modelBuilt();
    // A build started with startModelBuild waits for another program that holds the results file (true), or has
    // its lock again (false).
    void sg_fileHeld(bool held);
    // An edit that waited for the results file was stored, but its items are no more shown: memory no longer shows
    // what the file holds, and the tree is to be read again.
    void sg_outOfStep();

public slots:
    // Mirrors of a move or rename another tree made (ControllersTreeRename.cpp): memory only.
    void moveItem(int type, QVariantList oldpath, QVariantList newpath);
    void changeItemName(int type, QVariantList path, QString name);
    void onRetranslate();
    void expanded(QModelIndex index);
    void collapsed(QModelIndex index);
    // Sets the shown controller's "IP_Address" and announces the change (ControllersTreeAdditions.cpp).
    void updateControllerIP(sSelectionItem selectedItem, QString ipAddress);

private slots:
    void onBuildHandedOver();

private:
    void connectRelays();
    // Makes the root when there is none, with its text and column count 1.
    void ensureRoot();

    // In-memory steps shared by the user's edits and their mirrors (ControllersTreeDrag.cpp,
    // ControllersTreeRename.cpp): the item is already known to fit its new parent.
    void moveAssemblyLineInMemory(FilteredTreeItem* line, FilteredTreeItem* factory);
    void moveWorkingAreaInMemory(FilteredTreeItem* area, FilteredTreeItem* line);
    void moveControllerInMemory(FilteredTreeItem* controller, FilteredTreeItem* area, int row);
    void renameInMemory(FilteredTreeItem* item, int type, const QString& name);

    QList<QModelIndex> itsExpanded;
    int itsLoadedCount[ELT_COUNT];
    int itsStoredControllers = 0;
    bool itsStoredWorkingAreas = false;
    bool itsBuildGaveUpForHeldFile = false;
    // The running build: its worker thread and the builder living on it; null between builds.
    QThread* itsBuildThread = nullptr;
    std::unique_ptr<ControllersTreeBuilder> itsBuilder;
    // Last: an edit that still waits is given up (and told) while the tree is whole.
    std::unique_ptr<HeldEditRetry> itsEditRetry;
};

// The sort callbacks of the alphabetical sort of the controllers: the item's "ctrl_displayOrder" becomes its
// row. The panel's own sort passes its display-order writer as a typed ControllerDisplayOrderWriter* (or none) in
// the data; the mirror of another panel's sort writes memory only.
void sortControllerCallBack(TreeItem* item, int position, QVariant userValue);
void sortControllerFromOtherTreeCallBack(TreeItem* item, int position, QVariant userValue);
