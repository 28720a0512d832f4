// BTFrameTUConfigV36: the battery tool's tightening-unit configuration record of interface version 36: 32 bytes,
// big-endian, no length field and no CRC. The kept OK and NOK curve counts in place of the flag; the maximum curve sample point added.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameTUConfigV35.h"

#include <cstdint>

class BTFrameTUConfigV36 : public BTFrameTUConfigV35 {
public:
    BTFrameTUConfigV36() = default;
    ~BTFrameTUConfigV36() override = default;

    // Appends the record and returns true; false, nothing appended (logged), when the unit has no battery-tool
    // part or no tool of its own id, or a value does not fit its field.
    bool build(RhpBinary& aBuffer, const TUConfig& config) override;
    // 0 with the unit set from the record; 8 (logged), the unit untouched, for a buffer of another length.
    int32_t extract(const RhpBinary& aBuffer, TUConfig& config) override;
};
