// BTFrameAckResultV32: the acknowledgement that the session writes to the tool's "Result" reference after it
// has read results: the number of results read, as one big-endian 16-bit word. Serves every API version.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameAckResult.h"

#include <cstdint>

class BTFrameAckResultV32 : public BTFrameAckResult, public virtual Loggable {
public:
    BTFrameAckResultV32() = default;
    ~BTFrameAckResultV32() override = default;

    // Appends the low 16 bits of the number, high byte first (a number above 65535 is cut); always true.
    bool build(RhpBinary& aBuffer, const int32_t& resultNumber) override;
};
