// TarnValueEvent<Id, T>: an event of the device stack carrying one value: a number, or a pointer to an
// object that the event does not own. Allocated from the framework's block pool, freed by the framework
// after delivery.
// Not thread-safe: built by the sender, read by the receiving statechart.
#pragma once

#include "framework/OMEvent.h"

namespace TarnStackImplementationPkg {

template <IOxfEvent::ID EventId, class T>
class TarnValueEvent : public OMEvent {
public:
    static const ID Id = EventId;

    explicit TarnValueEvent(const T& value) : OMEvent(EventId), itsValue(value) {}
    bool isTypeOf(ID id) const override { return id == EventId; }

    const T& getValue() const { return itsValue; }

private:
    T itsValue;
};

} // namespace TarnStackImplementationPkg
