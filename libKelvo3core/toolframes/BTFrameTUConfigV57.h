// BTFrameTUConfigV57: the battery tool's tightening-unit configuration record of interface version 57: 44 bytes,
// big-endian, no length field and no CRC. The pulse prevailing control-mode switch added.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameTUConfigV48.h"

#include <cstdint>

class BTFrameTUConfigV57 : public BTFrameTUConfigV48 {
public:
    BTFrameTUConfigV57() = default;
    ~BTFrameTUConfigV57() override = default;

    // Appends the record and returns true; false, nothing appended (logged), when the unit has no battery-tool
    // part or no tool of its own id, or a value does not fit its field.
    bool build(RhpBinary& aBuffer, const TUConfig& config) override;
    // 0 with the unit set from the record; 8 (logged), the unit untouched, for a buffer of another length.
    int32_t extract(const RhpBinary& aBuffer, TUConfig& config) override;
};
