// RWMutex: a pair of re-entrant locks with a counter, offered for reader/writer locking. The model library
// uses only the first lock, as a plain exclusive lock.
// Thread-safe: both locks may be taken from any thread.
#pragma once

#include "base/Loggable.h"
#include "framework/OMProtected.h"

#include <cstdint>

class RWMutex : public virtual Loggable {
public:
    RWMutex() = default;
    RWMutex(const RWMutex&) = delete;
    RWMutex& operator=(const RWMutex&) = delete;
    ~RWMutex() override = default;

    const OMProtected& getFirstMutex() const { return itsFirstMutex; }
    const OMProtected& getSecondMutex() const { return itsSecondMutex; }
    int32_t getCounter() const { return iCounter; }

private:
    int32_t iCounter = 0;
    // Declared in this order so that the second is destroyed before the first.
    OMProtected itsFirstMutex;
    OMProtected itsSecondMutex;
};
