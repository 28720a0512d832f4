// BTFramePSetListV32: reads the battery tool's program list, every interface version: at most 6000 bytes, 250
// slots of 24 bytes for the program numbers 1 to 250, each a GUID (four big-endian 32-bit parts; all zero: an
// empty slot) and a date-time. Bytes missing at the end of a shorter record are empty slots. No length field, no
// CRC.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFramePSetList.h"
#include "toolframes/BTPartialFrameDateTimeV32.h"
#include "toolframes/BTPartialFrameGUIDV32.h"

#include <cstdint>

class BTFramePSetListV32 : public virtual Loggable,
                           public BTPartialFrameGUIDV32,
                           public BTPartialFrameDateTimeV32,
                           public BTFramePSetList {
public:
    static constexpr uint32_t kSlotCount = 250;
    static constexpr uint32_t kSlotSize = 24;

    BTFramePSetListV32() = default;
    ~BTFramePSetListV32() override = default;

    // 0 with one entry added per slot that holds a program (the caller passes an empty list); 8 (logged), the
    // list untouched, for a record longer than 6000 bytes.
    int32_t extract(PSetListBT& list, const RhpBinary& aBuffer) override;
};
