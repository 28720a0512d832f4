// DiscoveryDeviceAnalyzer: a row of the analyzer's discovery table: the found controller, whether the results
// database holds it (and its id there, -1 when not), or that this could not be read yet (another program held the
// file), and the user's selection mark, which only a valid record of a supported controller type whose look-up was
// read takes.
// Not thread-safe: a record used in the GUI thread.
#pragma once

#include "discovery/DiscoveryDevice.h"

class DiscoveryDeviceAnalyzer : public DiscoveryDevice {
public:
    DiscoveryDeviceAnalyzer(const DiscoveryDevice& device, bool bIsInDataBase, int iCtrlUniqueIdentifier);

    bool isSelected() const { return bSelected; }
    // Both leave the mark unchanged for a record that is not valid or of an unsupported type.
    void setSelected(bool selected);
    void toggleSelected();

    bool bIsInDataBase = false;
    int iCtrlUniqueIdentifier = -1;
    // The look-up waits for the file, or was given up: the controller is neither new nor known.
    bool bUnread = false;

private:
    bool canBeSelected() const { return bValid && isSupported() && !bUnread; }

    bool bSelected = false;
};
