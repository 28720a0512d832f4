// BTFrameAPSelectV32: the battery tool's 18-byte assembly-process selection record, every interface version:
// process number u16 and process GUID (four big-endian parts), no length and no checksum.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameAPSelect.h"
#include "toolframes/BTPartialFrameGUIDV32.h"

#include <cstdint>

class BTFrameAPSelectV32 : public virtual Loggable, public BTPartialFrameGUIDV32, public BTFrameAPSelect {
public:
    static constexpr uint32_t kRecordSize = 18;

    BTFrameAPSelectV32() = default;
    ~BTFrameAPSelectV32() override = default;

    // The number as its low 16 bits; always true.
    bool build(RhpBinary& aBuffer, const APSelectBT& selection) override;
    // 8 (logged, selection unchanged) above 18 bytes; bytes missing from a shorter record read as 0.
    int32_t extract(APSelectBT& selection, const RhpBinary& aBuffer) override;
};
