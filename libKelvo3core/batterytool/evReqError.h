// evReqError: a renewed trigger press of the result watch failed; ends the watch. No data.
#pragma once

#include "framework/OMEvent.h"

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class evReqError : public OMEvent {
public:
    static constexpr IOxfEvent::ID Id = 24803;
    evReqError() : OMEvent(Id) {}
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
