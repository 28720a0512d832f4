// OMOSThread: an operating-system thread as the framework sees it (created suspended, or a wrapper
// of an existing thread). No thread is ever killed or suspended from outside: a thread ends when its
// entry function returns, and whoever ends it from another thread waits for that.
// Thread rule: thread-safe.
#pragma once

#include "framework/OMOSTypes.h"

#include <cstdint>

class OMOSThread {
public:
    virtual ~OMOSThread() = default;
    virtual bool isMyThread() = 0;
    virtual uint64_t getProcessorMask() = 0;
    virtual OMOSThreadId getThreadId() = 0;
    // Stores a new reference to the thread in handle (to be closed by its receiver) and returns the id.
    virtual OMOSThreadId getOsHandle(OMOSHandle& handle) = 0;
    // The action that ends the thread, for a call on the thread itself or from another thread,
    // and the handle it takes.
    virtual void getThreadEndClbk(OMOSThreadEndCallBack& callback, OMOSHandle& handle, bool onMyThread) = 0;
    virtual void resume() = 0;
    virtual void setAffinity(uint64_t mask) = 0;
    virtual void setEndOSThreadInDtor(bool value) = 0;
    virtual void setPriority(int32_t priority) = 0;
    virtual void start() = 0;
    virtual void suspend() = 0;
};
