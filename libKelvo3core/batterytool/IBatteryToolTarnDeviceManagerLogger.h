// IBatteryToolTarnDeviceManagerLogger: the battery tool device manager's log history, to which its sessions add
// short trace lines (the manager stamps each with the time of day and keeps the last 100).
// Thread rule: an interface; the manager's implementation takes the history's own lock.
#pragma once

#include "framework/OMString.h"

namespace BatteryToolTarnDeviceManagerSpecificationPkg {

class IBatteryToolTarnDeviceManagerLogger {
public:
    virtual ~IBatteryToolTarnDeviceManagerLogger() = default;
    virtual void logToDeviceManager(OMString& text) = 0;
};

} // namespace BatteryToolTarnDeviceManagerSpecificationPkg
