// The panel's transfers: the update of the controllers under the current item (with or without a limit of
// results; their last stored numbers read at once or tried again from the event loop), the records it hands to the
// transfer, the size gate before it, and the requests for new controllers
// at the current place.
#include "controllerstree/ControllerTreePanel.h"

#include "controllerstree/ControllersTree.h"
#include "widgets/HeldEditRetry.h"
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

// The record of an update of the controller item, as the tree shows it when the update is asked: everything but the
// last stored numbers, and for a network controller each of its tightening units once, in tree order.
ControllerInfo recordOf(FilteredTreeItem* controller, bool withLimit)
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
    retrieve.bUpdate = true;
    retrieve.iMaxCount = withLimit ? static_cast<int>(Settings::getInstance()->getNumberToRetrieve()) : -1;
    if (info.m_iType == ControllersTree::kBatteryControllerType
        || info.m_iType == ControllersTree::kStandaloneBatteryControllerType) {
        // The docking station's numbers come from the database's own list of units.
        retrieve.iSource = STORAGE_SOURCE_BERTH;
        return info;
    }
    retrieve.iSource = STORAGE_SOURCE_ETHERNET;
    for (FilteredTreeItem* unit : childrenOf(controller)) {
        const int number = unit->data(QStringLiteral("TU_ID_inController")).toInt();
        bool listed = false;
        for (const ControllerInfo::TighteningUnit& known : info.m_tighteningUnits)
            listed = listed || known.first == number;
        if (!listed)
            info.m_tighteningUnits.append({number, unit->data(QStringLiteral("TU_Name")).toString()});
    }
    return info;
}

// Reads into the record the highest stored number of each kind for each of its tightening units (0 without any).
// False (logged) when one could not be read: a map with a missing number would have the transfer read that unit's
// results from the beginning again.
bool readLastNumbers(ControllerInfo& info)
{
    RetrieveConfiguration& retrieve = info.m_retrieveConfiguration;
    if (retrieve.iSource == STORAGE_SOURCE_BERTH)
        return Datas::getInstance()->getLastControllerResults(info.m_iId, retrieve.lastResults);
    QList<QVariant> unitIds;
    for (const ControllerInfo::TighteningUnit& unit : info.m_tighteningUnits)
        unitIds << unit.first;
    const struct {
        const char* operation;
        ControllersTreeStore::LastNumber kind;
        QMap<int, unsigned int>& last;
    } kinds[] = {
        {"getLastTighteningResultID", ControllersTreeStore::LastNumber::TighteningResult, retrieve.lastResults},
        {"getLastAPResultID", ControllersTreeStore::LastNumber::AssemblyProcessResult, retrieve.lastAPResults},
    };
    for (const auto& kind : kinds) {
        QList<unsigned int> numbers;
        if (!ControllersTreeStore::readLastNumbers(kind.operation, kind.kind, info.m_iId, unitIds, numbers))
            return false;
        for (int index = 0; index < unitIds.size(); ++index)
            kind.last[unitIds.at(index).toInt()] = numbers.at(index);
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
    updateControllersOfItem(getCurrentItem(), false);
}

void ControllerTreePanel::onUpdateCurrentItemWithLimit()
{
    if (!DatabaseSizeGate::pass(this, AppContext::userAsker(), DatabaseSizeGate::ROAD_UPDATE))
        return;
    // The dialog stores the number of results to retrieve before it calls back; the panel's current item at
    // that moment is the one updated.
    m_pDialogs->askNumberToRetrieve(this, [this] {
        if (FilteredTreeItem* item = getCurrentItem())
            updateControllersOfItem(item, true);
    });
}

void ControllerTreePanel::updateControllersOfItem(FilteredTreeItem* item, bool withLimit)
{
    m_currentSelection = ControllersTree::getSelectionItem(item);
    if (!item || !m_pModel)
        return;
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
    QList<ControllerInfo> records;
    for (FilteredTreeItem* controller : controllers)
        records << recordOf(controller, withLimit);
    // The numbers are read at once or not at all, like the tree's edits: while another program holds the file the
    // reads are tried again from the event loop, and nothing is handed to the transfer until all could be tried.
    HeldEditRetry* retry = m_pModel->editRetry();
    retry->run(
        [this, retry, records]() {
            QList<ControllerInfo> read;
            QStringList skipped;
            Datas* datas = Datas::getInstance();
            for (ControllerInfo info : records) {
                bool held = false;
                if (datas->writeAtOnce([&info] { return readLastNumbers(info); }, held)) {
                    read << info;
                    continue;
                }
                if (held)
                    return HeldEditRetry::Held;
                // A controller whose stored results could not be read is left out rather than read from its first
                // result again.
                APP_WARNING(kTransferUnit,
                            QStringLiteral("last stored results not read, not updated: ") + info.m_controllerName);
                skipped << info.m_controllerName;
            }
            retry->afterTry(this, [this, read, skipped] { startUpdate(read, skipped); });
            return HeldEditRetry::Done;
        },
        HeldEditRetry::kRead);
}

void ControllerTreePanel::startUpdate(const QList<ControllerInfo>& records, const QStringList& skipped)
{
    MetaTransferManager* manager = transferManager();
    manager->clearAllController();
    for (const ControllerInfo& info : records)
        manager->addController(info);
    // The user is told once which controllers were left out.
    if (!skipped.isEmpty())
        AppContext::userAsker().warning(this, tr("DCT_MOT_UPDATE"),
                                        tr("DCT_MOT_UPDATE_SKIPPED_PERCENT1").arg(skipped.join(QLatin1Char('\n'))));
    manager->start();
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
