#include "protocol/Kelvo3FrameHeader.h"

#include "protocol/PayloadNumbers.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char* const kKelvo3FrameHeaderUnit = "Kelvo3FrameHeader.cpp";

// The characters [first, first + width) of a zero-terminated text of textLength bytes, cut at its end.
std::string slice(const std::string& text, std::size_t first, std::size_t width)
{
    const std::size_t end = std::strlen(text.c_str());
    if (first >= end)
        return std::string();
    return text.substr(first, std::min(width, end - first));
}

} // namespace

int32_t Kelvo3FrameHeader::maxPayloadLength(int32_t protocolVersion)
{
    return protocolVersion <= 3 ? kMaxLengthUpToVersion3 : kMaxLength;
}

RhpString Kelvo3FrameHeader::encode(int32_t payloadLength) const
{
    if (static_cast<uint32_t>(payloadLength) > static_cast<uint32_t>(kMaxLength)) {
        KLOG(ERROR, kKelvo3FrameHeaderUnit, "Kelvo3FrameHeader::encode",
             OMString::format("Frame length can not be handled (%i) id=%i", static_cast<int>(payloadLength),
                              static_cast<int>(iIdFrame)));
        return RhpString();
    }
    if (payloadLength > kMaxLengthUpToVersion3 && iProtocolVersion <= 3) {
        KLOG(ERROR, kKelvo3FrameHeaderUnit, "Kelvo3FrameHeader::encode",
             OMString::format("Frame length can not be handled using this protocol version (%i) id=%i",
                              static_cast<int>(payloadLength), static_cast<int>(iIdFrame)));
        return RhpString();
    }
    char buffer[kHeaderLength + 1];
    const char* format = iProtocolVersion <= 3 ? "%04d%04d%04d%04d%06d%-8.8s" : "%04d%04d%04d%04d%08d%-6.6s";
    const int written = std::snprintf(buffer, sizeof buffer, format, static_cast<int>(iSenderId),
                                      static_cast<int>(iClientId), static_cast<int>(iProtocolVersion),
                                      static_cast<int>(iIdFrame), static_cast<int>(payloadLength), "");
    if (written < 0)
        return RhpString();
    return RhpString(buffer);
}

int32_t Kelvo3FrameHeader::decode(const RhpBinary& buffer)
{
    return decode(reinterpret_cast<const char*>(buffer.getData()), static_cast<int32_t>(buffer.getLength()));
}

int32_t Kelvo3FrameHeader::decode(const char* bytes, int32_t length)
{
    if (bytes == nullptr || length < kHeaderLength) {
        KLOG(ERROR, kKelvo3FrameHeaderUnit, "Kelvo3FrameHeader::decode", "Error in decoding header, frame too short");
        return -1;
    }
    // Only the first 30 bytes are read; a zero byte among them ends the text there.
    const std::string text(bytes, static_cast<std::size_t>(kHeaderLength));
    iSenderId = PayloadNumbers::readInt(slice(text, 0, 4).c_str());
    iClientId = PayloadNumbers::readInt(slice(text, 4, 4).c_str());
    iProtocolVersion = PayloadNumbers::readInt(slice(text, 8, 4).c_str());
    iIdFrame = PayloadNumbers::readInt(slice(text, 12, 4).c_str());
    const std::size_t lengthWidth = iProtocolVersion <= 3 ? 6 : 8;
    iPayloadLength = PayloadNumbers::readInt(slice(text, 16, lengthWidth).c_str());
    sReserved = RhpString(slice(text, 16 + lengthWidth, kHeaderLength - 16 - lengthWidth));

    if (iPayloadLength < 0 || iPayloadLength > maxPayloadLength(iProtocolVersion)) {
        KLOG(ERROR, kKelvo3FrameHeaderUnit, "Kelvo3FrameHeader::decode",
             OMString::format("Error in decoding header, payload length can not be handled (%i) id=%i",
                              static_cast<int>(iPayloadLength), static_cast<int>(iIdFrame)));
        iPayloadLength = 0;
        return -1;
    }
    if (iIdFrame != 0 && iProtocolVersion != 0)
        return 0;
    KLOG(ERROR, kKelvo3FrameHeaderUnit, "Kelvo3FrameHeader::decode",
         OMString::format("Error in decoding iIdFrame=%i iProtocolVersion=%i", static_cast<int>(iIdFrame),
                          static_cast<int>(iProtocolVersion)));
    return -1;
}

bool operator==(const Kelvo3FrameHeader& a, const Kelvo3FrameHeader& b)
{
    return a.iIdFrame == b.iIdFrame && a.iClientId == b.iClientId && a.iSenderId == b.iSenderId
           && a.iProtocolVersion == b.iProtocolVersion && a.sReserved == b.sReserved;
}
