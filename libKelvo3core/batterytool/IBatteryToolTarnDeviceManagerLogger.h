// IBatteryToolTarnDeviceManagerLogger: the battery tool device manager's log history, to which its sessions add
// short trace lines (the manager stamps each with the time of day and keeps the last 100), and the last word of a
// session that is being deleted, after which it reaches the logger no more.
// Thread rule: an interface; the manager's implementation takes the history's own lock.
#pragma once

#include "framework/OMString.h"

namespace BatteryToolTarnDeviceManagerSpecificationPkg {

class IBatteryToolTarnDeviceManagerLogger {
public:
    virtual ~IBatteryToolTarnDeviceManagerLogger() = default;
    virtual void logToDeviceManager(OMString& text) = 0;
    // From the session's destructor, its last use of the logger.
    virtual void sessionGone(const void* session) { static_cast<void>(session); }
};

} // namespace BatteryToolTarnDeviceManagerSpecificationPkg
