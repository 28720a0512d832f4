#include "io/FeldraIODeviceMsg.h"

namespace {
const char* const kFeldraIODeviceMsgUnit = "FeldraIODeviceMsg";
}

FeldraIODeviceMsg::FeldraIODeviceMsg(const RhpBinary& frame)
{
    if (frame.getLength() < kReceivedFrameLength || frame.getData() == nullptr) {
        m_decoded = false;
        KLOG(Loggable::ERROR, kFeldraIODeviceMsgUnit, "FeldraIODeviceMsg::FeldraIODeviceMsg",
             OMString::format("Frame of %u bytes refused: a received frame holds %u bytes", frame.getLength(),
                              kReceivedFrameLength));
        return;
    }
    const uint8_t* bytes = frame.getData();
    if (bytes[0] == 0 && bytes[1] == 0) {
        const uint32_t identifier = static_cast<uint32_t>(bytes[2]) * 256u + bytes[3];
        iMsgCode = static_cast<int32_t>((identifier >> 6) & 255u);
        ucNodeId = static_cast<uint8_t>(identifier & 63u);
    } else if (bytes[2] == 0 && bytes[3] == 0) {
        iMsgCode = bytes[0];
        ucNodeId = static_cast<uint8_t>(bytes[1] >> 2);
    } else {
        KLOG(Loggable::ERROR, kFeldraIODeviceMsgUnit, "FeldraIODeviceMsg::FeldraIODeviceMsg",
             OMString::format("Frame is neither Standard nor Extended CAN Frame as id 0:%u 1:%u 2:%u 3:%u", bytes[0],
                              bytes[1], bytes[2], bytes[3]));
    }
    ucDataLength = bytes[5];
    iCommand = bytes[6];
    for (uint32_t i = 0; i < kDataBytes; ++i)
        aData[i] = bytes[7 + i];
}

RhpBinary* FeldraIODeviceMsg::newFrame() const
{
    uint8_t bytes[kSendFrameLength] = {static_cast<uint8_t>(iMsgCode), ucNodeId, ucDataLength,
                                       static_cast<uint8_t>(iCommand)};
    for (uint32_t i = 0; i < kDataBytes; ++i)
        bytes[4 + i] = aData[i];
    return new RhpBinary(bytes, kSendFrameLength);
}
