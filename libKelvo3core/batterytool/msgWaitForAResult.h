// msgWaitForAResult: kept for its identifier; nothing sends or consumes it. No data.
#pragma once

#include "framework/OMEvent.h"

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class msgWaitForAResult : public OMEvent {
public:
    static constexpr IOxfEvent::ID Id = 24804;
    msgWaitForAResult() : OMEvent(Id) {}
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
