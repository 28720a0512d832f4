#include "toolframes/BTFrameAckResultV32.h"

#include "base/ByteOrder.h"
#include "base/RhpBinary.h"

bool BTFrameAckResultV32::build(RhpBinary& aBuffer, const int32_t& resultNumber)
{
    appendUInt16BE(aBuffer, static_cast<uint16_t>(static_cast<uint32_t>(resultNumber) & 0xFFFFu));
    return true;
}
