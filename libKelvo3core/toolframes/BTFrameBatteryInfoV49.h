// BTFrameBatteryInfoV49: reads the battery tool's "BatteryInfos" record from interface version 49: 6 bytes, the
// battery type, the battery version and two further battery values, one unsigned byte each; bytes 4 and 5 unread.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameBatteryInfo.h"

#include <cstdint>

class BTFrameBatteryInfoV49 : public BTFrameBatteryInfo, public virtual Loggable {
public:
    BTFrameBatteryInfoV49() = default;
    ~BTFrameBatteryInfoV49() override = default;

    // 0 with the four values of a 6-byte record; 8 (logged) for another length, type and version 0 and the
    // other two values kept.
    int32_t extract(const RhpBinary& aBuffer, uint32_t& batteryType, uint32_t& batteryVersion, uint32_t& value3,
                    uint32_t& value4) override;
};
