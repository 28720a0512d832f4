// BTFrameUsrInfoV32: the battery tool's "UsrInfo" record, every interface version: 54 bytes, big-endian, no length
// field and no CRC: status (0), source (1), identifier number (2-3), GUID (4-19), date and time (20-27) and a text
// of at most 26 characters (28-53, 0 after the text).
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameUsrInfo.h"
#include "toolframes/BTPartialFrameDateTimeV32.h"
#include "toolframes/BTPartialFrameDescriptionV32.h"
#include "toolframes/BTPartialFrameGUIDV32.h"

#include <cstdint>

class BTFrameUsrInfoV32 : public BTFrameUsrInfo,
                          public virtual Loggable,
                          public BTPartialFrameGUIDV32,
                          public BTPartialFrameDateTimeV32,
                          public BTPartialFrameDescriptionV32 {
public:
    static constexpr uint32_t kRecordSize = 54;
    static constexpr uint32_t kTextSize = 26;

    BTFrameUsrInfoV32() = default;
    ~BTFrameUsrInfoV32() override = default;

    // Appends the record and returns true; false, nothing appended, when the GUID or the date cannot be written.
    bool build(RhpBinary& aBuffer, const UsrInfoBT& info) override;
    // 0 with the message set from a 54-byte record; 8 (logged), the message untouched, for another length; the
    // status of the GUID or date part (the fields before it set) when that part refuses its bytes.
    int32_t extract(UsrInfoBT& info, const RhpBinary& aBuffer) override;
};
