// BatteryToolVELUCallBackSide: the manager's callback side of the battery-tool facade; see
// BatteryToolVELUDeviceSide for why the reconnection goes on under a name of its own.
// Not thread-safe: as the facade.
#pragma once

#include "batterytool/IBatteryToolManagerCallBack.h"

namespace BatteryToolVELU_Implementation {

class BatteryToolVELUCallBackSide : public BatteryToolTarnDeviceManagerSpecificationPkg::IBatteryToolManagerCallBack {
public:
    void reconnectTool() final { reconnectToolForManager(); }

protected:
    virtual void reconnectToolForManager() = 0;
};

} // namespace BatteryToolVELU_Implementation
