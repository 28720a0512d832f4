// BTFrameTighteningCounter: the codec interface of the battery tool's tightening counters; one concrete codec per
// record layout, named after the interface version that introduced the layout. No data. A build returns true when it
// appended its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe:
// used on the thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class BTFrameTighteningCounter {
public:
    BTFrameTighteningCounter() = default;
    BTFrameTighteningCounter(const BTFrameTighteningCounter&) = delete;
    BTFrameTighteningCounter& operator=(const BTFrameTighteningCounter&) = delete;
    virtual ~BTFrameTighteningCounter() = default;

    virtual int32_t extract(const RhpBinary& aBuffer, uint32_t& counter1, uint32_t& counter2) = 0;
};
