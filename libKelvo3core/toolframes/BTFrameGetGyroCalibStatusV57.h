// BTFrameGetGyroCalibStatusV57: the gyroscope calibration status that the tool answers on "Command": 4
// bytes, the two status values in bytes 2 and 3.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameGetGyroCalibStatus.h"

class BTFrameGetGyroCalibStatusV57 : public virtual Loggable, public BTFrameGetGyroCalibStatus {
public:
    BTFrameGetGyroCalibStatusV57() = default;
    ~BTFrameGetGyroCalibStatusV57() override = default;

    // 0, or 8 (logged, outputs unchanged) for a buffer that is not 4 bytes long.
    int32_t extract(uint32_t& status1, uint32_t& status2, const RhpBinary& aBuffer) override;
};
