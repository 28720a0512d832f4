// evTerminate: ends the statechart of the battery tool device manager or of a battery tool session. No data.
#pragma once

#include "framework/OMEvent.h"

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class evTerminate : public OMEvent {
public:
    static constexpr IOxfEvent::ID Id = 24801;
    evTerminate() : OMEvent(Id) {}
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
