// msgDeleteBatteryToolTarnSession: kept for its identifier; nothing sends or consumes it. No data.
#pragma once

#include "framework/OMEvent.h"

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class msgDeleteBatteryToolTarnSession : public OMEvent {
public:
    static constexpr IOxfEvent::ID Id = 24802;
    msgDeleteBatteryToolTarnSession() : OMEvent(Id) {}
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
