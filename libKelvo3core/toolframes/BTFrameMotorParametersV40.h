// BTFrameMotorParametersV40: the battery tool's "MotorControl" record, layout V40: 116 bytes, big-endian, no length
// field and no checksum. The V32 fields without the reserved tail, then the four pulse values.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameMotorParametersV32.h"

#include <cstdint>

class BTFrameMotorParametersV40 : public BTFrameMotorParametersV32 {
public:
    BTFrameMotorParametersV40() = default;
    ~BTFrameMotorParametersV40() override = default;

    // Replaces the buffer's content by the record; always true.
    bool build(RhpBinary& aBuffer, const MotorParameters& motor, const ToolParameters& tool) override;
    // 0 with the record's fields set (the others kept); 8 (logged) for a buffer of another length, every value of
    // the motor parameters then 0.
    int32_t extract(const RhpBinary& aBuffer, MotorParameters& motor, const ToolParameters& tool) override;
};
