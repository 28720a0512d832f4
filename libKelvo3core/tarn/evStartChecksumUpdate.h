// evStartChecksumUpdate: asks the tool handler's statechart to poll the tool after a checksum update. No data.
#pragma once

#include "framework/OMEvent.h"

namespace AlpRefHandlerImplementationPkg {

class evStartChecksumUpdate : public OMEvent {
public:
    static constexpr IOxfEvent::ID Id = 6801;
    evStartChecksumUpdate() : OMEvent(Id) {}
};

} // namespace AlpRefHandlerImplementationPkg
