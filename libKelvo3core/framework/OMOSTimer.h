// OMOSTimer: a thread that calls a callback once per period, at a fixed rate.
// Thread rule: thread-safe; destroying it stops the calls.
#pragma once

#include <cstdint>

class OMOSTimer {
public:
    virtual ~OMOSTimer() = default;
    virtual void* getHandle() = 0;
    virtual void setAffinity(uint64_t mask) = 0;
    // Calls due by now that have not been made yet (the thread held up by a slow call or a loaded machine).
    virtual int64_t lateCalls() const { return 0; }
};
