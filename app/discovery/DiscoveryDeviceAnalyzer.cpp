#include "discovery/DiscoveryDeviceAnalyzer.h"

DiscoveryDeviceAnalyzer::DiscoveryDeviceAnalyzer(const DiscoveryDevice& device, bool bIsInDataBase,
                                                 int iCtrlUniqueIdentifier)
    : DiscoveryDevice(device), bIsInDataBase(bIsInDataBase), iCtrlUniqueIdentifier(iCtrlUniqueIdentifier)
{
}

void DiscoveryDeviceAnalyzer::setSelected(bool selected)
{
    if (canBeSelected())
        bSelected = selected;
}

void DiscoveryDeviceAnalyzer::toggleSelected()
{
    if (canBeSelected())
        bSelected = !bSelected;
}
