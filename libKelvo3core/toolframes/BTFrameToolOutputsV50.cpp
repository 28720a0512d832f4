/*
 * Appends 00 01 and the outputs after existing buffer content; a refused value leaves the buffer
 * unchanged.
 */
#include "toolframes/BTFrameToolOutputsV50.h"

#include "base/ByteOrder.h"

bool BTFrameToolOutputsV50::build(RhpBinary& aBuffer, uint32_t outputs)
{
    if (outputs > 0xFFFFu)
        return false;
    const uint8_t head[2] = {0x00, 0x01};
    aBuffer.append(head, 2);
    appendUInt16BE(aBuffer, static_cast<uint16_t>(outputs));
    return true;
}
