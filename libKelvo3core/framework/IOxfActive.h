// IOxfActive: the interface of an active context: one thread with one event queue that hands each
// queued event to the reactive it is addressed to.
// Thread rule: queue, endDispatching and the cancel operations may be called from any thread.
#pragma once

#include "framework/IOxfReactive.h"

class IOxfEvent;
class IOxfEventGenerationParams;
class OMProtected;

class IOxfActive {
public:
    virtual ~IOxfActive() = default;
    virtual void endDispatching() = 0;
    virtual bool queue(IOxfEvent* event, const IOxfEventGenerationParams& params) = 0;
    virtual void start(bool fork = false) = 0;
    virtual IOxfReactive::TakeEventStatus dispatch(IOxfEvent* event) = 0;
    virtual void cancelEvent(IOxfEvent* event) = 0;
    virtual void cancelEvents(IOxfReactive* destination) = 0;
    virtual void destroyThread() = 0;
    virtual OMProtected* getGuard() = 0;
};
