// BTFrameAPListV32: reads the battery tool's assembly-process list, every interface version: at most 4016 bytes,
// 251 slots of 16 bytes numbered 0 to 250, each the GUID of the process held there (four big-endian 32-bit parts;
// all zero: an empty slot). Bytes missing at the end of a shorter record are empty slots. No length field, no CRC.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameAPList.h"
#include "toolframes/BTPartialFrameGUIDV32.h"

#include <cstdint>

class BTFrameAPListV32 : public virtual Loggable, public BTPartialFrameGUIDV32, public BTFrameAPList {
public:
    static constexpr uint32_t kSlotCount = 251;
    static constexpr uint32_t kSlotSize = 16;

    BTFrameAPListV32() = default;
    ~BTFrameAPListV32() override = default;

    // 0 with one entry added per slot that holds a process, under its slot number (the caller passes an empty
    // list); 8 (logged), the list untouched, for a record longer than 4016 bytes.
    int32_t extract(APListBT& list, const RhpBinary& aBuffer) override;
};
