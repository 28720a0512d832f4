// BTFrameTUConfigV58: the battery tool's tightening-unit configuration record of interface version 58: 44 bytes,
// big-endian, no length field and no CRC. The display-module switch added after the display mode.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameTUConfigV57.h"

#include <cstdint>

class BTFrameTUConfigV58 : public BTFrameTUConfigV57 {
public:
    BTFrameTUConfigV58() = default;
    ~BTFrameTUConfigV58() override = default;

    // Appends the record and returns true; false, nothing appended (logged), when the unit has no battery-tool
    // part or no tool of its own id, or a value does not fit its field.
    bool build(RhpBinary& aBuffer, const TUConfig& config) override;
    // 0 with the unit set from the record; 8 (logged), the unit untouched, for a buffer of another length.
    int32_t extract(const RhpBinary& aBuffer, TUConfig& config) override;
};
