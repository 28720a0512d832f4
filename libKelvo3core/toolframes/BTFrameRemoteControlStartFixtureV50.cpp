#include "toolframes/BTFrameRemoteControlStartFixtureV50.h"

#include "base/ByteOrder.h"

bool BTFrameRemoteControlStartFixtureV50::build(RhpBinary& aBuffer, bool release)
{
    const uint8_t head[2] = {0x06, 0x10};
    aBuffer.append(head, 2);
    appendUInt16BE(aBuffer, release ? uint16_t(0) : uint16_t(1));
    appendUInt16BE(aBuffer, 0);
    return true;
}
