// IOxfReactive: the interface of an object with a statechart that receives events through the queue
// of the thread it is bound to.
// Thread rule: send may be called from any thread; the rest runs on the bound thread.
#pragma once

#include "framework/IOxfEventSender.h"

class IOxfActive;
class IOxfEvent;
class IOxfEventGenerationParams;
class IOxfTimeout;

class IOxfReactive : public IOxfEventSender {
public:
    // Result of handing an event to a reactive.
    enum TakeEventStatus { NotConsumed = 0, Consumed = 1, UnderDestruction = 2, ReachedTerminate = 3 };

    virtual bool send(IOxfEvent* event, const IOxfEventGenerationParams& params) = 0;
    virtual bool send(IOxfEvent* event) = 0;
    virtual bool onTimeoutDestroyed(IOxfTimeout* timeout) = 0;
    virtual void destroy() = 0;
    virtual TakeEventStatus handleEvent(IOxfEvent* event) = 0;
    virtual bool startBehavior() = 0;
    virtual IOxfActive* getActiveContext() const = 0;
};
