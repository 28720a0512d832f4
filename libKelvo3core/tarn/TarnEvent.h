// TarnEvent<Id>: an event of the device stack's layers and sessions without a payload; the named events are
// in TarnEvents.h. Allocated from the framework's block pool, freed by the framework after delivery.
// Not thread-safe: built by the sender, read by the receiving statechart.
#pragma once

#include "framework/OMEvent.h"

namespace TarnStackImplementationPkg {

template <IOxfEvent::ID EventId>
class TarnEvent : public OMEvent {
public:
    static const ID Id = EventId;

    TarnEvent() : OMEvent(EventId) {}
    bool isTypeOf(ID id) const override { return id == EventId; }
};

} // namespace TarnStackImplementationPkg
