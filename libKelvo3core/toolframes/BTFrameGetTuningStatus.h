// BTFrameGetTuningStatus: the codec interface of the battery tool's motor tuning status; one concrete codec per record
// layout, named after the interface version that introduced the layout. No data. A build returns true when it appended
// its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe: used on the
// thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class BTFrameGetTuningStatus {
public:
    BTFrameGetTuningStatus() = default;
    BTFrameGetTuningStatus(const BTFrameGetTuningStatus&) = delete;
    BTFrameGetTuningStatus& operator=(const BTFrameGetTuningStatus&) = delete;
    virtual ~BTFrameGetTuningStatus() = default;

    virtual int32_t extract(uint32_t& status1, uint32_t& status2, const RhpBinary& aBuffer) = 0;
};
