// BTFrameStartStopTuningV34: the motor-tuning request from interface version 34: one byte, 0x01 start, 0x00 stop.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameStartStopTuning.h"

class BTFrameStartStopTuningV34 : public BTFrameStartStopTuning, public virtual Loggable {
public:
    BTFrameStartStopTuningV34() = default;
    ~BTFrameStartStopTuningV34() override = default;

    bool build(RhpBinary& aBuffer, bool start) override;
};
