// The panel's transfers: the update of the controllers under the current item (with or without a limit of
// results), the records it hands to the transfer, the size gate before it, and the requests for new controllers
// at the current place.
#include "controllerstree/ControllerTreePanel.h"

#include "controllerstree/ControllersTree.h"
#include "controllerstree/TreePanelDialogs.h"
#include "database/ControllersTreeStore.h"
#include "database/Datas.h"
#include "discovery/MetaTransferManager.h"
#include "resultmodels/FilteredTreeItem.h"
#include "settings/Settings.h"
#include "storage/StorageObject.h"
#include "transferbase/ControllerInfo.h"
#include "utils/AppLog.h"
#include "widgets/AppContext.h"
#include "widgets/DatabaseSizeGate.h"
#include "widgets/UserAsker.h"

namespace {

const char* const kTransferUnit = "ControllerTreePanel";

// The children of an item, shown or hidden by the filter, in order.
QList<FilteredTreeItem*> childrenOf(const FilteredTreeItem* item)
{
    QList<FilteredTreeItem*> children;
    for (TreeItem* child : item->m_childItems)
        children << static_cast<FilteredTreeItem*>(child);
    return children;
}

// Fills the map with the highest stored number of that kind for each tightening unit under the controller item
// (0 without any) and lists each unit once in the record. False (logged) when a unit's number could not be read:
// a map with a missing number would have the transfer read that unit's results from the beginning again.
bool fillLastNumbers(const char* operation, ControllersTreeStore::LastNumber kind, FilteredTreeItem* controller,
                     ControllerInfo& info, QMap<int, unsigned int>& last)
{
    const QList<FilteredTreeItem*> units = childrenOf(controller);
    QList<QVariant> unitIds;
    for (FilteredTreeItem* unit : units)
        unitIds << unit->data(QStringLiteral("TU_ID_inController"));
    QList<unsigned int> numbers;
    if (!ControllersTreeStore::readLastNumbers(
            operation, kind, controller->data(QStringLiteral("Controller_Identifier")), unitIds, numbers))
        return false;
    for (int index = 0; index < units.size(); ++index) {
        const int number = unitIds.at(index).toInt();
        bool listed = false;
        for (const ControllerInfo::TighteningUnit& known : info.m_tighteningUnits)
            listed = listed || known.first == number;
        if (!listed)
            info.m_tighteningUnits.append({number, units.at(index)->data(QStringLiteral("TU_Name")).toString()});
        last[number] = numbers.at(index);
    }
    return true;
}

} // namespace

MetaTransferManager* ControllerTreePanel::transferManager() const
{
    return m_pTransferManager ? m_pTransferManager : MetaTransferManager::getInstance();
}

void ControllerTreePanel::onUpdateCurrentItem()
{
    if (!DatabaseSizeGate::pass(this, AppContext::userAsker(), DatabaseSizeGate::ROAD_UPDATE))
        return;
    if (!m_currentIndex.isValid())
        return;
    FilteredTreeItem* item = getCurrentItem();
    MetaTransferManager* manager = transferManager();
    manager->clearAllController();
    addControllersOfItem(item, false);
    manager->start();
}

void ControllerTreePanel::onUpdateCurrentItemWithLimit()
{
    if (!DatabaseSizeGate::pass(this, AppContext::userAsker(), DatabaseSizeGate::ROAD_UPDATE))
        return;
    // The dialog stores the number of results to retrieve before it calls back; the panel's current item at
    // that moment is the one updated.
    m_pDialogs->askNumberToRetrieve(this, [this] {
        FilteredTreeItem* item = getCurrentItem();
        if (!item)
            return;
        MetaTransferManager* manager = transferManager();
        manager->clearAllController();
        addControllersOfItem(item, true);
        manager->start();
    });
}

void ControllerTreePanel::addControllersOfItem(FilteredTreeItem* item, bool withLimit)
{
    m_currentSelection = ControllersTree::getSelectionItem(item);
    if (!item)
        return;
    m_skippedControllers.clear();
    QList<FilteredTreeItem*> controllers;
    switch (m_currentSelection.iType) {
    case ItemFactory:
        for (FilteredTreeItem* line : childrenOf(item))
            for (FilteredTreeItem* area : childrenOf(line))
                controllers << childrenOf(area);
        break;
    case ItemAssemblyLine:
        for (FilteredTreeItem* area : childrenOf(item))
            controllers << childrenOf(area);
        break;
    case ItemWorkingArea:
        controllers = childrenOf(item);
        break;
    case ItemController:
        controllers << item;
        break;
    default:
        break;
    }
    for (FilteredTreeItem* controller : controllers)
        addControllerToTransfer(controller, withLimit);
    // A controller whose stored results could not be read is left out rather than read from its first result
    // again; the user is told once which were left out.
    if (!m_skippedControllers.isEmpty())
        AppContext::userAsker().warning(
            this, tr("DCT_MOT_UPDATE"),
            tr("DCT_MOT_UPDATE_SKIPPED_PERCENT1").arg(m_skippedControllers.join(QLatin1Char('\n'))));
}

bool ControllerTreePanel::addControllerToTransfer(FilteredTreeItem* controller, const bool& withLimit)
{
    ControllerInfo info;
    info.m_iId = controller->data(QStringLiteral("Controller_Identifier")).toInt();
    const QVariant type = controller->data(QStringLiteral("ctrl_type"));
    info.m_bWorkgroup = type.type() == QVariant::List && type.toList().value(1).toBool();
    info.m_controllerName = controller->data(QStringLiteral("Name")).toString();
    info.m_iType = ControllersTree::controllerTypeCode(controller);
    info.m_address = controller->data(QStringLiteral("IP_Address")).toString();
    info.m_serialNumber = controller->data(QStringLiteral("Serial_Number")).toString();
    info.setMacAddress(controller->data(QStringLiteral("MAC_Address")).toString());
    RetrieveConfiguration& retrieve = info.m_retrieveConfiguration;
    bool read = false;
    if (info.m_iType == ControllersTree::kBatteryControllerType
        || info.m_iType == ControllersTree::kStandaloneBatteryControllerType) {
        retrieve.iSource = STORAGE_SOURCE_BERTH;
        read = Datas::getInstance()->getLastControllerResults(info.m_iId, retrieve.lastResults);
    } else {
        retrieve.iSource = STORAGE_SOURCE_ETHERNET;
        read = getLastTighteningResultID(controller, info) && getLastAPResultID(controller, info);
    }
    if (!read) {
        APP_WARNING(kTransferUnit,
                    QStringLiteral("last stored results not read, not updated: ") + info.m_controllerName);
        m_skippedControllers << info.m_controllerName;
        return false;
    }
    retrieve.bUpdate = true;
    retrieve.iMaxCount = withLimit ? static_cast<int>(Settings::getInstance()->getNumberToRetrieve()) : -1;
    transferManager()->addController(info);
    return true;
}

bool ControllerTreePanel::getLastTighteningResultID(FilteredTreeItem* controller, ControllerInfo& info)
{
    return fillLastNumbers("getLastTighteningResultID", ControllersTreeStore::LastNumber::TighteningResult, controller,
                           info, info.m_retrieveConfiguration.lastResults);
}

bool ControllerTreePanel::getLastAPResultID(FilteredTreeItem* controller, ControllerInfo& info)
{
    return fillLastNumbers("getLastAPResultID", ControllersTreeStore::LastNumber::AssemblyProcessResult, controller,
                           info, info.m_retrieveConfiguration.lastAPResults);
}

void ControllerTreePanel::onScan()
{
    APP_DEBUG(kTransferUnit, QStringLiteral("onScan"));
    emit scan(getLocationPath());
}

void ControllerTreePanel::onAddControllerManually()
{
    APP_DEBUG(kTransferUnit, QStringLiteral("onAddControllerManually"));
    emit addControllerManually(getLocationPath());
}

void ControllerTreePanel::onAddTamselManually()
{
    APP_DEBUG(kTransferUnit, QStringLiteral("onAddTamselManually"));
    emit addTamselManually(getLocationPath());
}

void ControllerTreePanel::onAddKelvo3DB()
{
    APP_DEBUG(kTransferUnit, QStringLiteral("onAddKelvo3DB"));
    emit addKelvo3DB(getLocationPath());
}
