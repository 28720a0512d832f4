#include "toolframes/BTFrameRemoteControlModeSelectV33.h"

#include "base/ByteOrder.h"

bool BTFrameRemoteControlModeSelectV33::build(RhpBinary& aBuffer, uint32_t mode)
{
    const uint8_t head[2] = {0x02, 0x00};
    aBuffer.append(head, 2);
    appendUInt16BE(aBuffer, static_cast<uint16_t>(mode & 0xFFFFu));
    appendUInt16BE(aBuffer, 0);
    return true;
}
