// ITUMgr_IDeviceMgmtForOSKA: the device management of the tightening-unit manager. Reached through GetInstance (null:
// nothing in the program implements it).
// Not thread-safe: an interface; its implementation states its own rule.
#pragma once

#include "tumgr/IDeviceMgmtForOSKA.h"
#include "serialization/GenericSingleton.h"

class ITUMgr_IDeviceMgmtForOSKA : public GenericSingleton<ITUMgr_IDeviceMgmtForOSKA>, public IDeviceMgmtForOSKA {
public:
    ITUMgr_IDeviceMgmtForOSKA() = default;
    ~ITUMgr_IDeviceMgmtForOSKA() override = default;
};
