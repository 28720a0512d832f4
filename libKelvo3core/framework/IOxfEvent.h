// IOxfEvent: the interface of every event: a 16-bit kind, ownership flags and the reactive it is
// addressed to. Negative kinds belong to the framework.
// Thread rule: an event is created on its sender's thread and then belongs to its destination's thread.
#pragma once

#include <cstdint>

class IOxfReactive;

class IOxfEvent {
public:
    typedef int16_t ID;

    virtual ~IOxfEvent() = default;
    // Frees the event when its delete-after-consume flag is set.
    virtual void destroy() = 0;
    virtual bool isFrameworkEvent() const = 0;
    virtual bool isTypeOf(ID id) const = 0;
    virtual ID getId() const = 0;
    virtual void setId(ID id) = 0;
    virtual void* getAuxiliary() const = 0;
    virtual void setAuxiliary(void* auxiliary) = 0;
    virtual bool isSynchronous() const = 0;
    virtual void setSynchronous(bool synchronous) = 0;
    virtual IOxfReactive* getDestination() const = 0;
    virtual void setDestination(IOxfReactive* destination) = 0;
};

// Event kinds of the framework.
const IOxfEvent::ID OMNullEventId = -1;
const IOxfEvent::ID OMTimeoutEventId = -2;
const IOxfEvent::ID OMCancelledEventId = -3;
const IOxfEvent::ID OMStartBehaviorEventId = -5;
const IOxfEvent::ID OMEndThreadEventId = -6;
const IOxfEvent::ID OMCloseHandleEventId = -7;
const IOxfEvent::ID OMTimeoutDelayId = -8;
const IOxfEvent::ID OMReactiveTerminationEventId = -9;
const IOxfEvent::ID OMThreadManagerNotificationId = -10;
