#include "toolframes/BTFrameAckCurveV32.h"

#include "base/ByteOrder.h"
#include "base/RhpBinary.h"

bool BTFrameAckCurveV32::build(RhpBinary& aBuffer, const int32_t& curveNumber)
{
    appendUInt16BE(aBuffer, static_cast<uint16_t>(static_cast<uint32_t>(curveNumber) & 0xFFFFu));
    return true;
}
