// BTFrameGetTuningStatusV33: the motor-tuning status that the tool answers on "Command": 4 bytes, the two
// status values in bytes 2 and 3.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameGetTuningStatus.h"

class BTFrameGetTuningStatusV33 : public BTFrameGetTuningStatus, public virtual Loggable {
public:
    BTFrameGetTuningStatusV33() = default;
    ~BTFrameGetTuningStatusV33() override = default;

    // 0, or 8 (logged, outputs unchanged) for a buffer that is not 4 bytes long.
    int32_t extract(uint32_t& status1, uint32_t& status2, const RhpBinary& aBuffer) override;
};
