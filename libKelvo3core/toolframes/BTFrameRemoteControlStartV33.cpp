#include "toolframes/BTFrameRemoteControlStartV33.h"

#include "base/ByteOrder.h"

bool BTFrameRemoteControlStartV33::build(RhpBinary& aBuffer, bool release, uint16_t value)
{
    const uint8_t head[2] = {0x02, 0x10};
    aBuffer.append(head, 2);
    appendUInt16BE(aBuffer, release ? uint16_t(0) : value);
    appendUInt16BE(aBuffer, 0);
    return true;
}
