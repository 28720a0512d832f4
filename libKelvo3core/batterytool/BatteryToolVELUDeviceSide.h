// BatteryToolVELUDeviceSide: the device-management side of the battery-tool facade. Its reconnection shares its
// name with the manager's callback of another result type, so each side hands it on under a name of its own.
// Not thread-safe: as the facade.
#pragma once

#include "tumgr/IDeviceMgmtForVELU.h"

namespace BatteryToolVELU_Implementation {

class BatteryToolVELUDeviceSide : public IDeviceMgmtForVELU {
public:
    bool reconnectTool() final { return reconnectToolForDevice(); }

protected:
    virtual bool reconnectToolForDevice() = 0;
};

} // namespace BatteryToolVELU_Implementation
