// IDeviceMgmtForVELU: device management of a tool: connection and device-parameter operations.
// Not thread-safe: an interface; its implementations state their own rule.
#pragma once

#include "tumgr/IDeviceMgmt.h"

#include <cstdint>

class IDeviceMgmtForVELU : public IDeviceMgmt {
public:
    IDeviceMgmtForVELU() = default;
    ~IDeviceMgmtForVELU() override = default;

    virtual bool forceDisconnectTool() = 0;
    virtual bool forceToolDisconnectConnect() = 0;
    virtual bool readAllDeviceParameters() = 0;
    virtual bool readDeviceParameter(int32_t parameterId) = 0;
    virtual bool reconnectTool() = 0;
    virtual bool writeAllDeviceParameters() = 0;
    virtual bool writeDeviceParameter(int32_t parameterId) = 0;
};
