// TarnPairEvent<Id, A, B>: an event of the device stack carrying two values, in the order the sender gives
// them (numbers, or pointers to objects that the event does not own). Allocated from the framework's block
// pool, freed by the framework after delivery.
// Not thread-safe: built by the sender, read by the receiving statechart.
#pragma once

#include "framework/OMEvent.h"

namespace TarnStackImplementationPkg {

template <IOxfEvent::ID EventId, class A, class B>
class TarnPairEvent : public OMEvent {
public:
    static const ID Id = EventId;

    TarnPairEvent(const A& first, const B& second) : OMEvent(EventId), itsFirst(first), itsSecond(second) {}
    bool isTypeOf(ID id) const override { return id == EventId; }

    const A& getFirst() const { return itsFirst; }
    const B& getSecond() const { return itsSecond; }

private:
    A itsFirst;
    B itsSecond;
};

} // namespace TarnStackImplementationPkg
