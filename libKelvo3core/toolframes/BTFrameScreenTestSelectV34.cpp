#include "toolframes/BTFrameScreenTestSelectV34.h"

#include "base/ByteOrder.h"

bool BTFrameScreenTestSelectV34::build(RhpBinary& aBuffer, uint32_t image)
{
    const uint8_t head[2] = {0x05, 0x00};
    aBuffer.append(head, 2);
    appendUInt16BE(aBuffer, static_cast<uint16_t>(image & 0xFFFFu));
    appendUInt16BE(aBuffer, 0);
    return true;
}
