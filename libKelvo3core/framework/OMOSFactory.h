// OMOSFactory: the one source of threads, locks, queues and timers for the framework, so that the
// framework itself never calls the operating system. instance() returns the platform's factory.
// Thread rule: thread-safe.
#pragma once

#include "framework/OMOSTypes.h"

#include <cstdint>

class OMOSEventFlag;
class OMOSMessageQueue;
class OMOSMutex;
class OMOSSemaphore;
class OMOSThread;
class OMOSTimer;

class OMOSFactory {
public:
    static OMOSFactory* instance();

    virtual ~OMOSFactory() = default;
    virtual OMOSEventFlag* createOMOSEventFlag() = 0;
    virtual OMOSTimer* createOMOSIdleTimer(OMOSTimerCallback callback, void* param) = 0;
    virtual OMOSMessageQueue* createOMOSMessageQueue(bool growable, int32_t size) = 0;
    virtual OMOSMutex* createOMOSMutex() = 0;
    virtual OMOSSemaphore* createOMOSSemaphore(uint64_t initialCount, uint64_t maxCount, const char* name) = 0;
    // A new thread that runs entry(param) only after start().
    virtual OMOSThread* createOMOSThread(OMOSThreadEntry entry, void* param, const char* name, int32_t stackSize) = 0;
    virtual OMOSTimer* createOMOSTickTimer(int32_t period, OMOSTimerCallback callback, void* param) = 0;
    // A thread object for the calling thread (id 0) that never ends the thread it wraps.
    virtual OMOSThread* createOMOSWrapperThread(OMOSThreadId osThreadId) = 0;
    virtual void delayCurrentThread(int32_t ms) = 0;
    virtual OMOSThreadId getCurrentThreadId() = 0;
    // Waits up to ms (negative: without limit) for the thread behind the handle to end. When it has
    // ended, the handle is closed and the result is true; otherwise false and the handle stays open.
    // False at once for a null handle, for the calling thread's own handle and for a wrapped thread.
    virtual bool waitOnThread(OMOSHandle handle, int32_t ms) = 0;
    // Closes a handle without waiting.
    virtual void closeHandle(OMOSHandle handle) = 0;
};
