#include "toolframes/BTFrameSetLegacyModeV42.h"

#include "base/ByteOrder.h"

bool BTFrameSetLegacyModeV42::build(RhpBinary& aBuffer, bool on)
{
    const uint8_t head[2] = {0xFF, 0x00};
    aBuffer.append(head, 2);
    appendUInt16BE(aBuffer, on ? uint16_t(0x8000) : uint16_t(0));
    appendUInt16BE(aBuffer, 0);
    return true;
}
