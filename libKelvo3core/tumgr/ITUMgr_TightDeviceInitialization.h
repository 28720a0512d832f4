// ITUMgr_TightDeviceInitialization: the initialisation of the tightening devices by the tightening-unit
// manager.
// Not thread-safe: an interface; its implementation states its own rule.
#pragma once

class ITUMgr_TightDeviceInitialization {
public:
    ITUMgr_TightDeviceInitialization() = default;
    virtual ~ITUMgr_TightDeviceInitialization() = default;
};
