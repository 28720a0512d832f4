// BTFrameStartStopTuningV32: the motor-tuning request of interface versions 32 and 33: one byte 0x01 for a start;
// a stop cannot be expressed (false, nothing appended).
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameStartStopTuning.h"

class BTFrameStartStopTuningV32 : public BTFrameStartStopTuning, public virtual Loggable {
public:
    BTFrameStartStopTuningV32() = default;
    ~BTFrameStartStopTuningV32() override = default;

    bool build(RhpBinary& aBuffer, bool start) override;
};
