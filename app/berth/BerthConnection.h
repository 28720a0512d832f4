// BerthConnection: the open link to the battery tool on one docking station, as the docking-station discovery
// hands it out: maintenance mode, the tool's result count, one result by its offset (0 the oldest) and the
// battery level. Every call answers with the device's status, DEVICE_RW_SUCCESS when it worked.
// Not thread-safe: used by one docking-station client at a time; the discovery owns it.
#pragma once

#include "berth/BerthEnums.h"

#include "framework/RhpTypes.h"

class Result;

class BerthConnection {
public:
    virtual ~BerthConnection();

    virtual Enum_DeviceRwResult enterMaintenanceMode() = 0;
    virtual Enum_DeviceRwResult exitMaintenanceMode(int iTimeOutMs) = 0;
    virtual Enum_DeviceRwResult getResultCount(RhpPositive& uiCount) = 0;
    virtual Enum_DeviceRwResult readResult(int iOffset, Result& result) = 0;
    // In percent.
    virtual Enum_DeviceRwResult getBatteryLevel(RhpPositive& uiLevel) = 0;
};
