// evTerminateAlpRefHandlerTool: ends the tool handler's statechart and thread. No data.
#pragma once

#include "framework/OMEvent.h"

namespace AlpRefHandlerImplementationPkg {

class evTerminateAlpRefHandlerTool : public OMEvent {
public:
    static constexpr IOxfEvent::ID Id = 6802;
    evTerminateAlpRefHandlerTool() : OMEvent(Id) {}
};

} // namespace AlpRefHandlerImplementationPkg
