#include "protocol/FrameFromKelvo3.h"

namespace {
const char* const kUnit = "FrameFromKelvo3.cpp";
} // namespace

FrameFromKelvo3::~FrameFromKelvo3()
{
    deletePayload();
}

void FrameFromKelvo3::deletePayload()
{
    delete itsKelvo3FrameData;
    itsKelvo3FrameData = nullptr;
}

RhpBinary FrameFromKelvo3::encodeBinary() const
{
    if (itsKelvo3FrameData == nullptr)
        return joinHeaderAndPayload(true, RhpBinary());
    return joinHeaderAndPayload(itsKelvo3FrameData->isEncodable(), itsKelvo3FrameData->encodeBinary());
}

int32_t FrameFromKelvo3::decodeData(char*, int32_t length)
{
    deletePayload();
    if (length != getFrameHeader().getPayloadLength()) {
        KLOG(ERROR, kUnit, "FrameFromKelvo3::decodeData",
             OMString::format("Error incorrect data length (%i instead of %i)", static_cast<int>(length),
                              static_cast<int>(getFrameHeader().getPayloadLength())));
        return -1;
    }
    KLOG(ERROR, kUnit, "FrameFromKelvo3::decodeData",
         OMString::format("Unknown frame id %i", static_cast<int>(getFrameHeader().getFrameId())));
    return -1;
}
