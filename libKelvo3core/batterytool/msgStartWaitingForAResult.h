// msgStartWaitingForAResult: starts the session's watch for a new result (a check at once, then every poll period). No data.
#pragma once

#include "framework/OMEvent.h"

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class msgStartWaitingForAResult : public OMEvent {
public:
    static constexpr IOxfEvent::ID Id = 24806;
    msgStartWaitingForAResult() : OMEvent(Id) {}
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
