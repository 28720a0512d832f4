#include "toolframes/BTFrameSetWirelessModeV44.h"

#include "base/ByteOrder.h"
#include "toolframes/BTFrameStatus.h"

bool BTFrameSetWirelessModeV44::build(RhpBinary& aBuffer, bool standalone)
{
    const uint8_t head[2] = {0x00, 0x10};
    aBuffer.append(head, 2);
    appendUInt16BE(aBuffer, standalone ? uint16_t(1) : uint16_t(0));
    appendUInt16BE(aBuffer, 0);
    return true;
}

int32_t BTFrameSetWirelessModeV44::extract(const RhpBinary& aBuffer, bool& on)
{
    if (aBuffer.getLength() != 4)
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    const uint8_t* reply = aBuffer.getData();
    on = reply[2] != 0 || reply[3] != 0;
    return BTFrameStatus::SUCCESS;
}
