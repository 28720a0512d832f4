#include "toolframes/BTFrameRemoteControlPsetLoadV33.h"

#include "base/ByteOrder.h"
#include "toolframes/BTFrameStatus.h"

#include <string>

bool BTFrameRemoteControlPsetLoadV33::build(RhpBinary& aBuffer, uint32_t psetNumber)
{
    const uint8_t head[2] = {0x03, 0x00};
    aBuffer.append(head, 2);
    appendUInt16BE(aBuffer, static_cast<uint16_t>(psetNumber & 0xFFFFu));
    appendUInt16BE(aBuffer, 0);
    return true;
}

int32_t BTFrameRemoteControlPsetLoadV33::extract(uint32_t& psetNumber, const RhpBinary& aBuffer)
{
    const uint32_t size = aBuffer.getLength();
    if (size != 4) {
        KLOG(Loggable::ERROR, "BTFrameRemoteControlPsetLoadV33.cpp", "extract",
             "Incorrect data size, aBuffer.getSize()=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const uint8_t* answer = aBuffer.getData();
    psetNumber = (static_cast<uint32_t>(answer[2]) << 8) | answer[3];
    return BTFrameStatus::SUCCESS;
}
