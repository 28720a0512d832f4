// BTFrameBatteryInfo: the codec interface of the battery tool's battery information; one concrete codec per record
// layout, named after the interface version that introduced the layout. No data. A build returns true when it appended
// its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe: used on the
// thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class BTFrameBatteryInfo {
public:
    BTFrameBatteryInfo() = default;
    BTFrameBatteryInfo(const BTFrameBatteryInfo&) = delete;
    BTFrameBatteryInfo& operator=(const BTFrameBatteryInfo&) = delete;
    virtual ~BTFrameBatteryInfo() = default;

    virtual int32_t extract(const RhpBinary& aBuffer, uint32_t& value1, uint32_t& value2, uint32_t& value3,
                            uint32_t& value4)
        = 0;
};
