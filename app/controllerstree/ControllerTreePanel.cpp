#include "controllerstree/ControllerTreePanel.h"

#include "accesslevel/LocalAccessLevel.h"
#include "controllerstree/ControllerInfoDialog.h"
#include "controllerstree/ControllerTreeEditor.h"
#include "controllerstree/ControllerTreePanelForm.h"
#include "controllerstree/ControllersTree.h"
#include "controllerstree/RightClickTreeView.h"
#include "controllerstree/TreePanelDialogs.h"
#include "database/Datas.h"
#include "discovery/LoadInfoDialog.h"
#include "discovery/MetaTransferManager.h"
#include "filtermenus/FilterControllersTree.h"
#include "filtermenus/FilterMenu.h"
#include "resultmodels/FilteredTreeItem.h"
#include "transfer/TransferManagerKelvo3DB.h"
#include "widgets/ControllersDBLoadingWheel.h"
#include "widgets/SharedIcons.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QTableWidget>

namespace {

// The production right of the local access level: exporting PSet results for a result scan.
constexpr int kProductionRight = 8;

int itemTypeOf(const FilteredTreeItem* item)
{
    return item ? item->data(ControllersTree::kItemTypeKey).toInt() : ItemNone;
}

// A PSet number or PSet item that names a real PSet (its "psetID" is 0 or more).
bool isShownPset(const FilteredTreeItem* item)
{
    const int type = itemTypeOf(item);
    return (type == ItemPsetNumber || type == ItemPset) && item->data(QStringLiteral("psetID")).toInt() >= 0;
}

} // namespace

ControllerTreePanel::ControllerTreePanel(QWidget* parent) : QMainWindow(parent), m_pUi(new ControllerTreePanelForm)
{
    m_pUi->setupUi(this);
    m_pEditor = new ControllerTreeEditor(nullptr);
    m_pUi->trVControllers->setItemDelegate(m_pEditor);
    setContextMenuPolicy(Qt::NoContextMenu);

    m_currentSelection.iType = ItemNone;
    m_currentSelection.vPath.clear();
    m_pOwnDialogs.reset(new TreePanelDialogs);
    m_pDialogs = m_pOwnDialogs.get();

    m_pFilterMenu = new FilterMenu(nullptr);
    m_pUi->tWdgControllerFilter->setCellWidget(0, 0, m_pFilterMenu);
    m_pControllersFilter = new FilterControllersTree(QStringLiteral("AssemblyLineName"), QStringLiteral("Name"),
                                                     nullptr);
    m_pFilterMenu->addSubMenu(m_pControllersFilter, tr("DCT_MOT_SYSTEMS_FILTER"));

    initDlg();
    installControllerFilter();
    createControllerMenu();

    RightClickTreeView* tree = m_pUi->trVControllers;
    connect(tree, &RightClickTreeView::sg_selectionChange, this, &ControllerTreePanel::onTreeItemSelect);
    connect(tree, &RightClickTreeView::rightClicked, this, &ControllerTreePanel::onControllerMenu);
    connect(m_pUi->actionInformation, &QAction::triggered, this, &ControllerTreePanel::onInfoCurrentItem);
    connect(m_pUi->actionDelete, &QAction::triggered, this, &ControllerTreePanel::onDeleteCurrentItem);
    connect(m_pUi->actionUpdate, &QAction::triggered, this, &ControllerTreePanel::onUpdateCurrentItem);
    connect(m_pUi->actionUpdateLast, &QAction::triggered, this, &ControllerTreePanel::onUpdateCurrentItemWithLimit);
    connect(m_pUi->actionEdit, &QAction::triggered, this, &ControllerTreePanel::onEditCurrentItem);
    connect(m_pUi->actionExpandAll, &QAction::triggered, tree, &QTreeView::expandAll);
    connect(m_pUi->actionCollapseAll, &QAction::triggered, tree, &QTreeView::collapseAll);
    connect(m_pUi->actionExportPSetToResultScan, &QAction::triggered, this,
            &ControllerTreePanel::onExportPSetToResultScan);
    connect(m_pUi->actionImportController, &QAction::triggered, this, &ControllerTreePanel::onImportController);
    connect(m_pUi->actionExportController, &QAction::triggered, this, &ControllerTreePanel::onExportCurrentController);
    connect(m_pUi->actionExpand, &QAction::triggered, this, &ControllerTreePanel::expandCurrentItem);
    connect(m_pUi->actionCollapse, &QAction::triggered, this, &ControllerTreePanel::collapseCurrentItem);
    connect(m_pUi->actionAlphabeticalSort, &QAction::triggered, this, &ControllerTreePanel::onAlphabeticalSort);
    connect(m_pUi->actionAddFactory, &QAction::triggered, this, &ControllerTreePanel::onAddFactory);
    connect(m_pUi->actionAddAssemblyLine, &QAction::triggered, this, &ControllerTreePanel::onAddAssemblyLine);
    connect(m_pUi->actionAddWorkingArea, &QAction::triggered, this, &ControllerTreePanel::onAddStation);

    Datas* datas = Datas::getInstance();
    connect(datas, &Datas::controllersTreeUpdated, this, &ControllerTreePanel::onAddItem);
    connect(datas, &Datas::dataBaseChange, this, &ControllerTreePanel::onChangeDataBase);
    connect(datas, &Datas::controllerTreeItemMoved, this, &ControllerTreePanel::onTreeItemMoved);
    connect(datas, &Datas::controllerTreeItemNameChange, this, &ControllerTreePanel::onItemNameChange);

    connect(m_pUi->actionScan, &QAction::triggered, this, &ControllerTreePanel::onScan);
    connect(m_pUi->actionControllerFromKelvo3DB, &QAction::triggered, this, &ControllerTreePanel::onAddKelvo3DB);
    connect(m_pUi->actionAddController, &QAction::triggered, this, &ControllerTreePanel::onAddControllerManually);
    connect(m_pUi->actionAddTamsel, &QAction::triggered, this, &ControllerTreePanel::onAddTamselManually);

    LoadInfoDialog* loadInfo = LoadInfoDialog::getInstance();
    connect(loadInfo, &QDialog::accepted, this, &ControllerTreePanel::onModelChangeFromAdd_Accept);
    connect(loadInfo, &QDialog::rejected, this, &ControllerTreePanel::onModelChangeFromAdd_Reject);
    connect(MetaTransferManager::getInstance(), &MetaTransferManager::sg_retrieveFinished, this,
            &ControllerTreePanel::onModelChangeFromAdd_MetaTransferMng);
    connect(TransferManagerKelvo3DB::getInstance(), &TransferManagerKelvo3DB::sg_retrieveFinished, this,
            &ControllerTreePanel::onModelChangeFromAdd_TrfMngKelvo3DB);
}

ControllerTreePanel::~ControllerTreePanel()
{
    m_afterInstall = nullptr;
    m_pUi->trVControllers->setModel(nullptr);
    delete m_pPendingModel;
    // An edit that still waits is given up with the tree, told without the panel.
    if (m_pModel)
        disconnect(m_pModel->editRetry(), nullptr, this, nullptr);
    delete m_pModel;
    if (m_pLoadingWheel)
        m_pLoadingWheel->ondestroy();
    delete m_pEditor;
    delete m_pUi;
    // An emptying that waited goes with the panel (its next try was the panel's).
    if (m_bEmptyingWaits)
        QApplication::restoreOverrideCursor();
}

RightClickTreeView* ControllerTreePanel::view() const
{
    return m_pUi->trVControllers;
}

QAction* ControllerTreePanel::action(const QString& objectName) const
{
    return findChild<QAction*>(objectName, Qt::FindDirectChildrenOnly);
}

void ControllerTreePanel::setDialogs(TreePanelDialogs* dialogs)
{
    m_pDialogs = dialogs ? dialogs : m_pOwnDialogs.get();
}

void ControllerTreePanel::initDlg()
{
    expandFirstLevels();
    updateActionStates();
    m_pUi->actionUpdate->setEnabled(false);
    m_pUi->actionInformation->setEnabled(false);
    m_pUi->actionAddAssemblyLine->setEnabled(false);
    m_pUi->actionAddFactory->setEnabled(true);
    m_pUi->actionAddWorkingArea->setEnabled(false);
}

void ControllerTreePanel::createControllerMenu()
{
    m_pControllerMenu = new QMenu(this);
    m_pControllerMenu->setObjectName(QStringLiteral("controllerMenu"));
    m_pAddMenu = new QMenu(this);
    m_pAddMenu->setObjectName(QStringLiteral("addMenu"));
    m_pAddMenu->setTitle(tr("DCT_MOT_ADD"));
    m_pAddMenu->setIcon(SharedIcons::icon(QStringLiteral(":/img/icones/black_+_centered.png")));
}

QStringList ControllerTreePanel::getLocationPath() const
{
    QStringList location;
    for (const QVariant& value : m_currentSelection.vPath.mid(0, 3))
        location << value.toString();
    return location;
}

FilteredTreeItem* ControllerTreePanel::getCurrentItem() const
{
    if (!m_currentIndex.isValid() || !m_pModel)
        return nullptr;
    return m_pModel->getItem(m_currentIndex);
}

void ControllerTreePanel::expandFirstLevels()
{
    if (!m_pModel)
        return;
    RightClickTreeView* tree = m_pUi->trVControllers;
    for (const QModelIndex& factory : m_pModel->childIndexes(0)) {
        tree->expand(factory);
        for (const QModelIndex& line : m_pModel->childIndexes(0, factory)) {
            tree->expand(line);
            for (const QModelIndex& area : m_pModel->childIndexes(0, line))
                tree->expand(area);
        }
    }
}

int ControllerTreePanel::storedControllerCount() const
{
    return m_pModel ? m_pModel->storedControllerCount() : 0;
}

void ControllerTreePanel::updateSortActionState()
{
    // A count that could not be read is taken as none: nothing to sort.
    m_pUi->actionAlphabeticalSort->setEnabled(storedControllerCount() > 1 && !HeldEditRetry::anyWaits());
}

void ControllerTreePanel::updateActionStates()
{
    m_eDbType = Datas::getInstance()->getCurrentDbType();
    const bool archive = m_eDbType == 1;
    const int type = m_currentSelection.iType;
    const bool workingAreas = m_pModel && m_pModel->hasStoredWorkingAreas();
    // One edit of the tree waits for the results file at a time.
    const bool edits = !archive && !HeldEditRetry::anyWaits();
    m_pUi->actionAddFactory->setEnabled(edits);
    m_pUi->actionAddAssemblyLine->setEnabled(type >= ItemFactory && type <= ItemWorkingArea && edits);
    m_pUi->actionAddWorkingArea->setEnabled((type == ItemAssemblyLine || type == ItemWorkingArea) && edits);
    // Items below a controller are not deleted from the tree; nothing is while the file is being emptied.
    m_pUi->actionDelete->setEnabled(type >= ItemFactory && type <= ItemController && !archive && !m_bEmptyingWaits);
    m_pUi->actionUpdate->setEnabled(type != ItemNone && !archive);
    m_pUi->actionInformation->setEnabled(type != ItemNone);
    m_pUi->actionScan->setEnabled(!archive && workingAreas);
    m_pUi->actionAddController->setEnabled(!archive && workingAreas);
    m_pUi->actionAddTamsel->setEnabled(!archive && workingAreas);
    m_pUi->actionControllerFromKelvo3DB->setEnabled(workingAreas);
}

void ControllerTreePanel::onTreeItemSelect(QModelIndex index)
{
    if (index == m_currentIndex)
        return;
    if (!m_bFollowSelection) {
        m_pUi->actionInformation->setEnabled(false);
        m_pUi->actionAddWorkingArea->setEnabled(false);
        m_pUi->actionAddAssemblyLine->setEnabled(false);
        return;
    }
    m_currentIndex = index;
    FilteredTreeItem* item = getCurrentItem();
    if (!item) {
        m_currentSelection = sSelectionItem();
        m_currentSelection.iType = ItemNone;
        emit itemSelected(m_currentSelection);
        m_pUi->actionInformation->setEnabled(false);
        m_bFollowSelection = true;
        m_pUi->actionUpdate->setEnabled(false);
        m_pUi->actionAddAssemblyLine->setEnabled(false);
        m_pUi->actionAddWorkingArea->setEnabled(false);
        m_pUi->actionDelete->setEnabled(false);
        return;
    }
    m_currentSelection = ControllersTree::getSelectionItem(item);
    emit itemSelected(ControllersTree::getItemPathText(m_pModel, index));
    emit itemSelected(m_currentSelection);
    expandCurrentItem();

    const bool archive = m_eDbType == 1;
    const int type = itemTypeOf(item);
    bool info = false, update = false, addLine = false, addArea = false, erase = false;
    switch (type) {
    case ItemFactory:
    case ItemAssemblyLine:
    case ItemWorkingArea:
        info = true;
        update = ControllersTree::hasControllers(item) && !archive;
        addLine = !archive;
        addArea = type != ItemFactory && !archive;
        erase = !archive;
        break;
    case ItemController:
        info = true;
        update = !archive;
        erase = !archive;
        break;
    case ItemTighteningUnit:
    case ItemSpindle:
    case ItemTool:
    case ItemPsetsFolder:
        info = true;
        break;
    case ItemPsetNumber:
    case ItemPset:
        info = isShownPset(item);
        break;
    default:
        break;
    }
    m_pUi->actionInformation->setEnabled(info);
    m_pUi->actionUpdate->setEnabled(update);
    m_pUi->actionAddAssemblyLine->setEnabled(addLine);
    m_pUi->actionAddWorkingArea->setEnabled(addArea);
    m_pUi->actionDelete->setEnabled(erase);
}

void ControllerTreePanel::resetControllerModel()
{
    RightClickTreeView* tree = m_pUi->trVControllers;
    tree->setModel(nullptr);
    tree->setModel(m_pModel);
    tree->clearSelection();
    onTreeItemSelect(QModelIndex());
}

void ControllerTreePanel::expandCurrentItem()
{
    if (!m_currentIndex.isValid() || !m_pModel)
        return;
    RightClickTreeView* tree = m_pUi->trVControllers;
    tree->expand(m_currentIndex);
    QList<int> stopKinds;
    switch (itemTypeOf(getCurrentItem())) {
    case ItemFactory:
    case ItemAssemblyLine:
        stopKinds = {ItemController};
        break;
    case ItemController:
    case ItemTighteningUnit:
        stopKinds = {ItemToolsFolder, ItemPsetsFolder};
        break;
    case ItemSpindle:
        stopKinds = {ItemTool};
        break;
    case ItemPsetNumber:
        stopKinds = {ItemPset};
        break;
    default:
        return;
    }
    // Level by level: a level whose first item is of a stop kind stays closed, and so does everything below it.
    QModelIndexList level = m_pModel->childIndexes(0, m_currentIndex);
    while (!level.isEmpty() && !stopKinds.contains(itemTypeOf(m_pModel->getItem(level.first())))) {
        QModelIndexList next;
        for (const QModelIndex& index : level) {
            tree->expand(index);
            next += m_pModel->childIndexes(0, index);
        }
        level = next;
    }
}

void ControllerTreePanel::collapseCurrentItem()
{
    if (m_currentIndex.isValid())
        m_pUi->trVControllers->collapse(m_currentIndex);
}

void ControllerTreePanel::onControllerMenu(QModelIndex index, QPoint mousePos)
{
    if (index != m_currentIndex) {
        m_currentIndex = index;
        m_currentSelection = m_pModel ? m_pModel->getSelectionItem(index) : sSelectionItem();
        if (!m_pModel)
            m_currentSelection.iType = ItemNone;
        emit itemSelected(m_currentSelection);
    }
    FilteredTreeItem* item = getCurrentItem();
    ControllerTreePanelForm* ui = m_pUi;
    m_pControllerMenu->move(mousePos);
    ui->actionDelete->setEnabled(false);
    ui->actionAddAssemblyLine->setEnabled(false);
    ui->actionAddWorkingArea->setEnabled(false);
    m_pControllerMenu->clear();
    m_pAddMenu->clear();
    updateSortActionState();

    if (!item) {
        ui->actionInformation->setEnabled(false);
        if (m_pUi->trVControllers->model() && m_pUi->trVControllers->model()->rowCount() > 0) {
            m_pControllerMenu->addAction(ui->actionExpandAll);
            m_pControllerMenu->addAction(ui->actionCollapseAll);
        }
        m_pControllerMenu->popup(mousePos);
        return;
    }

    const bool archive = m_eDbType == 1;
    const int type = itemTypeOf(item);
    const bool hasControllers = ControllersTree::hasControllers(item);
    const bool pset = isShownPset(item);
    bool shown = true;
    switch (type) {
    case ItemFactory:
    case ItemAssemblyLine:
    case ItemWorkingArea:
        m_pAddMenu->addAction(ui->actionAddFactory);
        m_pAddMenu->addAction(ui->actionAddAssemblyLine);
        if (type != ItemFactory)
            m_pAddMenu->addAction(ui->actionAddWorkingArea);
        m_pControllerMenu->addMenu(m_pAddMenu);
        m_pControllerMenu->addActions({ui->actionInformation, ui->actionEdit, ui->actionUpdate, ui->actionUpdateLast,
                                       ui->actionAlphabeticalSort, ui->actionDelete});
        if (type == ItemWorkingArea)
            m_pControllerMenu->addActions({ui->actionImportController, ui->actionControllerFromKelvo3DB});
        ui->actionAlphabeticalSort->setEnabled(hasControllers);
        break;
    case ItemController:
        m_pControllerMenu->addActions({ui->actionInformation, ui->actionUpdate, ui->actionUpdateLast,
                                       ui->actionAlphabeticalSort, ui->actionDelete, ui->actionImportController,
                                       ui->actionExportController, ui->actionControllerFromKelvo3DB});
        break;
    case ItemTighteningUnit:
    case ItemSpindle:
    case ItemTool:
        m_pControllerMenu->addAction(ui->actionInformation);
        break;
    case ItemToolsFolder:
    case ItemPsetsFolder:
        break;
    case ItemPsetNumber:
    case ItemPset:
        if (pset) {
            m_pControllerMenu->addAction(ui->actionInformation);
            if (LocalAccessLevel::getInstance()->isFunctionGranted(kProductionRight))
                m_pControllerMenu->addAction(ui->actionExportPSetToResultScan);
        } else {
            shown = false;
        }
        break;
    default:
        shown = false;
        break;
    }
    ui->actionInformation->setEnabled((type >= ItemFactory && type <= ItemSpindle) || type == ItemTool || pset);

    if (item->childCount() > 0)
        m_pControllerMenu->addAction(m_pUi->trVControllers->isExpanded(m_currentIndex) ? ui->actionCollapse
                                                                                       : ui->actionExpand);

    bool addLine = false, addArea = false, erase = false, update = false, import = false;
    const bool belowController = (type >= ItemTighteningUnit && type <= ItemPsetsFolder) || pset;
    switch (type) {
    case ItemFactory:
    case ItemAssemblyLine:
    case ItemWorkingArea:
        addLine = !archive;
        addArea = type != ItemFactory && !archive;
        erase = !archive;
        update = hasControllers && !archive;
        import = type == ItemWorkingArea && !archive;
        break;
    case ItemController:
        addArea = !archive;
        erase = !archive;
        update = item->data(QStringLiteral("IP_Address")).toString() != QLatin1String("0.0.0.0") && !archive;
        import = !archive;
        break;
    default:
        addArea = belowController && !archive;
        break;
    }
    ui->actionAddAssemblyLine->setEnabled(addLine);
    ui->actionAddWorkingArea->setEnabled(addArea);
    ui->actionDelete->setEnabled(erase);
    ui->actionUpdate->setEnabled(update);
    ui->actionUpdateLast->setEnabled(update);
    ui->actionImportController->setEnabled(import);
    ui->actionControllerFromKelvo3DB->setEnabled(import);

    if (shown)
        m_pControllerMenu->popup(mousePos);
}

void ControllerTreePanel::onEditCurrentItem()
{
    if (getCurrentItem())
        m_pUi->trVControllers->edit(m_currentIndex);
}

void ControllerTreePanel::onInfoCurrentItem()
{
    FilteredTreeItem* item = getCurrentItem();
    if (!item)
        return;
    // Its saves wait for a held file as this tree's edits do, told in this panel's note too.
    ControllerInfoDialog* dialog = ControllerInfoDialog::getInstance();
    dialog->setEditRetry(m_pModel ? m_pModel->editRetry() : nullptr);
    dialog->showItemInfo(item);
}

void ControllerTreePanel::onExportPSetToResultScan()
{
    emit exportToCSVForResultScan();
}

void ControllerTreePanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_pUi->retranslateUi(this);
        if (m_pAddMenu)
            m_pAddMenu->setTitle(tr("DCT_MOT_ADD"));
    }
    QMainWindow::changeEvent(event);
}

void ControllerTreePanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && m_pUi->actionDelete->isEnabled())
        onDeleteCurrentItem();
    // Other keys stay here: the window's base would pass them on to the result window.
    event->accept();
}

#include "moc_ControllerTreePanel.cpp"
