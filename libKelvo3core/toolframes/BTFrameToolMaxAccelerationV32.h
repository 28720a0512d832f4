// BTFrameToolMaxAccelerationV32: the battery tool's "Tool Max Acceleration" record, interface versions 32 to 36:
// two host-order 16-bit words, the maximum acceleration and the one at low voltage, unscaled. The pulse-mode
// accelerations are not carried.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameToolMaxAcceleration.h"

#include <cstdint>

class BTFrameToolMaxAccelerationV32 : public BTFrameToolMaxAcceleration, public virtual Loggable {
public:
    BTFrameToolMaxAccelerationV32() = default;
    ~BTFrameToolMaxAccelerationV32() override = default;

    // Replaces the buffer's content by the record and returns true; false (logged), the buffer empty, when a carried
    // value is above 65535.
    bool build(RhpBinary& aBuffer, uint32_t acceleration, uint32_t accelerationLowVoltage, uint32_t pulseAcceleration,
               uint32_t pulseAccelerationLowVoltage) override;
    // 0 with the values of a 4-byte record (pulse values 0); 8 (logged) for another length, every value 0.
    int32_t extract(const RhpBinary& aBuffer, uint32_t& acceleration, uint32_t& accelerationLowVoltage,
                    uint32_t& pulseAcceleration, uint32_t& pulseAccelerationLowVoltage) override;
};
