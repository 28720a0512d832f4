// BTFrameToolContextV32: the battery tool's "ToolContext" record, every interface version: 6 bytes, the high value
// of ToolContextBT in byte 2 and the low value in byte 3 (low 8 bits each), the other bytes 0. No length field, no
// CRC.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameToolContext.h"

#include <cstdint>

class BTFrameToolContextV32 : public BTFrameToolContext, public virtual Loggable {
public:
    BTFrameToolContextV32() = default;
    ~BTFrameToolContextV32() override = default;

    // Appends the 6-byte record; always true.
    bool build(RhpBinary& aBuffer, const ToolContextBT& context) override;
    // 0 with the values of a record of 4 to 6 bytes; 8 (logged), the context untouched, for a longer record or
    // one too short to hold bytes 2 and 3.
    int32_t extract(ToolContextBT& context, const RhpBinary& aBuffer) override;
};
