// OMOSMutex: a mutex of the operating-system layer, recursive for its owning thread.
// Thread rule: thread-safe.
#pragma once

class OMOSMutex {
public:
    virtual ~OMOSMutex() = default;
    virtual void* getHandle() = 0;
    virtual void lock() = 0;
    virtual void unlock() = 0;
};
