// OMMainThread: the framework's main thread, wrapping the OS thread that first asks for it (in the
// application, the thread that calls OXF::initialize). Reactive objects created without a thread are
// bound to it; its loop runs only when start is called on it. It is cleaned up, never deleted by
// the framework's thread management.
// Thread rule: as OMThread.
#pragma once

#include "framework/OMThread.h"

class OMMainThread : public OMThread {
public:
    OMMainThread();
    ~OMMainThread() override;

    // fork false: runs the loop on the calling thread (returns when it ends); fork true: runs it on
    // a new OS thread that replaces the wrapped one.
    void start(bool fork = false) override;
    void destroyThread() override;
};
