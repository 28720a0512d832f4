// OMOSSemaphore: a counting semaphore of the operating-system layer.
// Thread rule: thread-safe.
#pragma once

#include <cstdint>

class OMOSSemaphore {
public:
    virtual ~OMOSSemaphore() = default;
    virtual void* getHandle() = 0;
    // Adds one to the count (never above the maximum count).
    virtual void signal() = 0;
    // Takes one from the count, waiting up to timeout ms (negative: without limit).
    // True when the semaphore was obtained.
    virtual bool wait(int64_t timeout) = 0;
};
