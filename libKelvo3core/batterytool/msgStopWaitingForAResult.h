// msgStopWaitingForAResult: ends the session's watch for a new result. No data.
#pragma once

#include "framework/OMEvent.h"

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class msgStopWaitingForAResult : public OMEvent {
public:
    static constexpr IOxfEvent::ID Id = 24805;
    msgStopWaitingForAResult() : OMEvent(Id) {}
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
