// TarnTriggerEvent<Owner, Id>: the event of one triggered operation of a stack class (Owner): built on the
// caller's stack and dispatched at once to the object's statechart by the operation of the same name, never
// queued. Trigger ids repeat from one class to another, so the owning class is part of the type; the named
// triggers are in TarnTriggerEvents.h. The framework never frees it: it lives on the caller's stack.
// Not thread-safe: a stack object of the calling thread.
#pragma once

#include "framework/OMEvent.h"

#include <cstddef>

namespace TarnStackImplementationPkg {

template <class Owner, IOxfEvent::ID EventId>
class TarnTriggerEvent : public OMEvent {
public:
    static const ID Id = EventId;

    TarnTriggerEvent() : OMEvent(EventId) { setDeleteAfterConsume(false); }
    bool isTypeOf(ID id) const override { return id == EventId; }

    // Only on the stack.
    static void* operator new(std::size_t size) = delete;
};

} // namespace TarnStackImplementationPkg
