// ControllerTreePanel: transfers started from the tree, and the requests for new controllers at the current place.
#include "controllerstree/ControllerTreePanel.h"

#include "discovery/MetaTransferManager.h"
#include "transfer/ControllerInfo.h"
#include "utils/AppLog.h"

void ControllerTreePanel::onUpdateCurrentItem() {}

void ControllerTreePanel::onUpdateCurrentItemWithLimit() {}

void ControllerTreePanel::onAddTamselManually()
{
    APP_DEBUG("ControllerTreePanel", QString());
    emit addTamselManually(getLocationPath());
}

void ControllerTreePanel::onAddControllerManually()
{
    APP_DEBUG("ControllerTreePanel", QString());
    emit addControllerManually(getLocationPath());
}

void ControllerTreePanel::onScan()
{
    APP_DEBUG("ControllerTreePanel", QString());
    emit scan(getLocationPath());
}

void ControllerTreePanel::onAddKelvo3DB()
{
    APP_DEBUG("ControllerTreePanel", QString());
    emit addKelvo3DB(getLocationPath());
}

void ControllerTreePanel::addControllersOfItem(FilteredTreeItem*, bool) {}

bool ControllerTreePanel::addControllerToTransfer(FilteredTreeItem*, const bool&)
{
    return false;
}

bool ControllerTreePanel::getLastTighteningResultID(FilteredTreeItem*, ControllerInfo&)
{
    return false;
}

bool ControllerTreePanel::getLastAPResultID(FilteredTreeItem*, ControllerInfo&)
{
    return false;
}

MetaTransferManager* ControllerTreePanel::transferManager() const
{
    return m_pTransferManager ? m_pTransferManager : MetaTransferManager::getInstance();
}
