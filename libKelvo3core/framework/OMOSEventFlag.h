// OMOSEventFlag: an auto-reset event flag of the operating-system layer, initially not signalled.
// Thread rule: thread-safe.
#pragma once

#include <cstdint>

class OMOSEventFlag {
public:
    virtual ~OMOSEventFlag() = default;
    virtual void* getHandle() = 0;
    virtual void reset() = 0;
    virtual void signal() = 0;
    // Waits until the flag is signalled (and resets it), or ms have passed; -1 waits without limit.
    virtual void wait(int32_t ms) = 0;
};
