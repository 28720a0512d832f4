// BTFrameTighteningCounterV32: reads the battery tool's "TighteningCounter" record, interface versions 32 to 36:
// one big-endian 32-bit count of tightenings.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameTighteningCounter.h"

#include <cstdint>

class BTFrameTighteningCounterV32 : public BTFrameTighteningCounter, public virtual Loggable {
public:
    BTFrameTighteningCounterV32() = default;
    ~BTFrameTighteningCounterV32() override = default;

    // 0 with the count of a 4-byte record (pulses 0); 8 (logged) for another length, both 0.
    int32_t extract(const RhpBinary& aBuffer, uint32_t& tightenings, uint32_t& pulses) override;
};
