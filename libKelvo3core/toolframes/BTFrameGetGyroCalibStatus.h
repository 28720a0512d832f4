// BTFrameGetGyroCalibStatus: the codec interface of the battery tool's gyroscope calibration status; one concrete
// codec per record layout, named after the interface version that introduced the layout. No data. A build returns true
// when it appended its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-
// safe: used on the thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class BTFrameGetGyroCalibStatus {
public:
    BTFrameGetGyroCalibStatus() = default;
    BTFrameGetGyroCalibStatus(const BTFrameGetGyroCalibStatus&) = delete;
    BTFrameGetGyroCalibStatus& operator=(const BTFrameGetGyroCalibStatus&) = delete;
    virtual ~BTFrameGetGyroCalibStatus() = default;

    virtual int32_t extract(uint32_t& status1, uint32_t& status2, const RhpBinary& aBuffer) = 0;
};
