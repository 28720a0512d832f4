// BTFrameTighteningCounterV40: reads the battery tool's "TighteningCounter" record from interface version 40: the
// big-endian 32-bit counts of tightenings and of pulses.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameTighteningCounterV32.h"

#include <cstdint>

class BTFrameTighteningCounterV40 : public BTFrameTighteningCounterV32 {
public:
    BTFrameTighteningCounterV40() = default;
    ~BTFrameTighteningCounterV40() override = default;

    // 0 with the counts of an 8-byte record; 8 (logged) for another length, both 0.
    int32_t extract(const RhpBinary& aBuffer, uint32_t& tightenings, uint32_t& pulses) override;
};
