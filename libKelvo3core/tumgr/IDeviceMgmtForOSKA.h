// IDeviceMgmtForOSKA: device management on the side of the tightening-unit manager. Its operations
// are those of the manager's implementation, which this program does not contain.
// Not thread-safe: an interface; its implementations state their own rule.
#pragma once

#include "tumgr/IDeviceMgmt.h"

class IDeviceMgmtForOSKA : public IDeviceMgmt {
public:
    IDeviceMgmtForOSKA() = default;
    ~IDeviceMgmtForOSKA() override = default;
};
