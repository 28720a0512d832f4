// BTFrameMotorParametersV32: the battery tool's "MotorControl" record, layout V32: 120 bytes, big-endian, no length
// field and no checksum. The revision pair and the controller values up to the full speed, then 12 reserved bytes.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameMotorParameters.h"

#include <cstdint>

class BTFrameMotorParametersV32 : public BTFrameMotorParameters, public virtual Loggable {
public:
    BTFrameMotorParametersV32() = default;
    ~BTFrameMotorParametersV32() override = default;

    // Replaces the buffer's content by the record; always true.
    bool build(RhpBinary& aBuffer, const MotorParameters& motor, const ToolParameters& tool) override;
    // 0 with the record's fields set (the others kept); 8 (logged) for a buffer of another length, every value of
    // the motor parameters then 0.
    int32_t extract(const RhpBinary& aBuffer, MotorParameters& motor, const ToolParameters& tool) override;
};
