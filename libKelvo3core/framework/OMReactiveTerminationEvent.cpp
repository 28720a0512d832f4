#include "framework/OMReactiveTerminationEvent.h"

OMReactiveTerminationEvent::OMReactiveTerminationEvent() : OMEvent(OMReactiveTerminationEventId)
{
    setDeleteAfterConsume(false);
}

OMReactiveTerminationEvent::~OMReactiveTerminationEvent() = default;
bool OMReactiveTerminationEvent::isTypeOf(ID id) const
{
    return id == OMReactiveTerminationEventId;
}
