// IDeviceMgmtForVELU: device management of a tool: forced disconnection and reconnection, the tool's parameters
// read and written as text. Results: 0 done, else the implementation's failure code.
// Not thread-safe: an interface; its implementations state their own rule.
#pragma once

#include "framework/OMString.h"
#include "tumgr/IDeviceMgmt.h"
#include "tumgr/Enum_DeviceParameterId.h"
#include "tumgr/Enum_DeviceType.h"

class IDeviceMgmtForVELU : public IDeviceMgmt {
public:
    IDeviceMgmtForVELU() = default;
    ~IDeviceMgmtForVELU() override = default;

    virtual void forceDisconnectTool() = 0;
    virtual void forceToolDisconnectConnect() = 0;
    // useHeldValues: the implementation may answer from the values it holds.
    virtual int readAllDeviceParameters(Enum_DeviceType deviceType, OMString& parameters, bool useHeldValues) = 0;
    virtual int readDeviceParameter(Enum_DeviceType deviceType, const Enum_DeviceParameterId& id, OMString& value) = 0;
    virtual void reconnectTool() = 0;
    virtual int writeAllDeviceParameters(Enum_DeviceType deviceType, const OMString& parameters) = 0;
    virtual int writeDeviceParameter(Enum_DeviceType deviceType, const Enum_DeviceParameterId& id,
                                     const OMString& value)
        = 0;
};
