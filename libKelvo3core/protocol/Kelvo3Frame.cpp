#include "protocol/Kelvo3Frame.h"

int32_t Kelvo3Frame::decode(const RhpBinary& buffer)
{
    RhpBinary bytes(buffer);
    return decodeData(reinterpret_cast<char*>(bytes.getData()), static_cast<int32_t>(bytes.getLength()));
}

int32_t Kelvo3Frame::decodeHeader(const char* bytes, int32_t length)
{
    return itsKelvo3FrameHeader.decode(bytes, length) != 0 ? -1 : 0;
}

RhpBinary Kelvo3Frame::joinHeaderAndPayload(bool encodable, const RhpBinary& payload) const
{
    if (!encodable) {
        KLOG(ERROR, "Kelvo3Frame.cpp", "Kelvo3Frame::encodeBinary",
             OMString::format("Payload can not be encoded, frame not sent id=%i",
                              static_cast<int>(itsKelvo3FrameHeader.getFrameId())));
        return RhpBinary();
    }
    const RhpString header = itsKelvo3FrameHeader.encode(static_cast<int32_t>(payload.getLength()));
    if (header.empty())
        return RhpBinary();
    RhpBinary frame;
    frame.append(header.data(), static_cast<uint32_t>(header.length()));
    frame.append(payload.getData(), payload.getLength());
    return frame;
}
