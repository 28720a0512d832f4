// BTFrameTUConfigV33: the battery tool's tightening-unit configuration record of interface version 33: 28 bytes,
// big-endian, no length field and no CRC. The power-saving mode as one byte, the power-off and standby times added.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameTUConfig.h"

#include <cstdint>

class BTFrameTUConfigV33 : public BTFrameTUConfig, public virtual Loggable {
public:
    BTFrameTUConfigV33() = default;
    ~BTFrameTUConfigV33() override = default;

    // Appends the record and returns true; false, nothing appended (logged), when the unit has no battery-tool
    // part or no tool of its own id, or a value does not fit its field.
    bool build(RhpBinary& aBuffer, const TUConfig& config) override;
    // This version's record is not read back: always 12, the unit untouched.
    int32_t extract(const RhpBinary& aBuffer, TUConfig& config) override;
};
