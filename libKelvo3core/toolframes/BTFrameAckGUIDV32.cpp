#include "toolframes/BTFrameAckGUIDV32.h"

#include "base/RhpBinary.h"

namespace {
constexpr uint32_t kAckGUIDV32Size = 16;
}

bool BTFrameAckGUIDV32::build(RhpBinary& aBuffer, const UniqueIdentifier& identifier)
{
    uint8_t frame[kAckGUIDV32Size] = {};
    if (buildGUID(frame, &identifier) != 1)
        return false;
    aBuffer.append(frame, kAckGUIDV32Size);
    return true;
}
