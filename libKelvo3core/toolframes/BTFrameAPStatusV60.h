// BTFrameAPStatusV60: the battery tool's assembly-process status record, from interface version 60: 26 bytes,
// big-endian, no length field and no CRC: the status words 1 to 5 of APStatusBT at 0, 2, 4, 6 and 8 (low 16 bits),
// then the GUID of the assembly process (four 32-bit parts) at 10.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameAPStatus.h"
#include "toolframes/BTPartialFrameGUIDV32.h"

#include <cstdint>

class BTFrameAPStatusV60 : public BTFrameAPStatus, public BTPartialFrameGUIDV32, public virtual Loggable {
public:
    static constexpr uint32_t kRecordSize = 26;

    BTFrameAPStatusV60() = default;
    ~BTFrameAPStatusV60() override = default;

    // Appends the record and returns true; false, nothing appended, when the GUID cannot be written.
    bool build(RhpBinary& aBuffer, const APStatusBT& status) override;
    // 0 with the five words and the GUID of a 26-byte record; 8 (logged), the status untouched, for a record of
    // any other length (a shorter one does not hold the fields).
    int32_t extract(APStatusBT& status, const RhpBinary& aBuffer) override;
};
