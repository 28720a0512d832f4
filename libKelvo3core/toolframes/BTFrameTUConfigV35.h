// BTFrameTUConfigV35: the battery tool's tightening-unit configuration record of interface version 35: 30 bytes,
// big-endian, no length field and no CRC. The scanner's maximum scan time and start triggers added.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameTUConfigV33.h"

#include <cstdint>

class BTFrameTUConfigV35 : public BTFrameTUConfigV33 {
public:
    BTFrameTUConfigV35() = default;
    ~BTFrameTUConfigV35() override = default;

    // Appends the record and returns true; false, nothing appended (logged), when the unit has no battery-tool
    // part or no tool of its own id, or a value does not fit its field.
    bool build(RhpBinary& aBuffer, const TUConfig& config) override;
};
