// BTFramePSetSelectV32: the battery tool's 28-byte program selection record, every interface version: program
// number u16, selection source u16, program GUID (four big-endian parts), date-time (8 bytes), no length and no
// checksum.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFramePSetSelect.h"
#include "toolframes/BTPartialFrameDateTimeV32.h"
#include "toolframes/BTPartialFrameGUIDV32.h"

#include <cstdint>

class BTFramePSetSelectV32 : public virtual Loggable,
                             public BTPartialFrameGUIDV32,
                             public BTPartialFrameDateTimeV32,
                             public BTFramePSetSelect {
public:
    static constexpr uint32_t kRecordSize = 28;

    BTFramePSetSelectV32() = default;
    ~BTFramePSetSelectV32() override = default;

    // Number and source as their low 16 bits; false, nothing appended, when the date cannot be written.
    bool build(RhpBinary& aBuffer, const PSetSelectBT& selection) override;
    // 8 (logged, selection unchanged) above 28 bytes; bytes missing from a shorter record read as 0. Else the
    // status of the GUID, then of the date.
    int32_t extract(PSetSelectBT& selection, const RhpBinary& aBuffer) override;
};
