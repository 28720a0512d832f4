// BTFrameToolMaxAccelerationV40: the battery tool's "Tool Max Acceleration" record from interface version 40:
// four host-order 16-bit words, the V32 values then the two pulse-mode accelerations.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameToolMaxAccelerationV32.h"

#include <cstdint>

class BTFrameToolMaxAccelerationV40 : public BTFrameToolMaxAccelerationV32 {
public:
    BTFrameToolMaxAccelerationV40() = default;
    ~BTFrameToolMaxAccelerationV40() override = default;

    // Replaces the buffer's content by the record and returns true; false (logged), the buffer empty, when a value
    // is above 65535.
    bool build(RhpBinary& aBuffer, uint32_t acceleration, uint32_t accelerationLowVoltage, uint32_t pulseAcceleration,
               uint32_t pulseAccelerationLowVoltage) override;
    // 0 with the values of an 8-byte record; 8 (logged) for another length, every value 0.
    int32_t extract(const RhpBinary& aBuffer, uint32_t& acceleration, uint32_t& accelerationLowVoltage,
                    uint32_t& pulseAcceleration, uint32_t& pulseAccelerationLowVoltage) override;
};
