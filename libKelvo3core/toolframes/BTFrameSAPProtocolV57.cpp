#include "toolframes/BTFrameSAPProtocolV57.h"

#include "toolframes/BTFrameStatus.h"

#include <string>

namespace {
constexpr uint32_t kRecordSize = 24;
constexpr uint32_t kTextOffset = 6;
constexpr uint32_t kTextField = 16;
constexpr uint32_t kLengthOffset = 22;
constexpr uint8_t kTextReply = 3;
// The reply carries no text.
constexpr int32_t kNoText = 1;
}

bool BTFrameSAPProtocolV57::build(RhpBinary& aBuffer)
{
    uint8_t request[kRecordSize] = {0x01, 0x0B, 0x0F, 0xFE, 0x03};
    request[22] = 0x10;
    request[23] = 0x01;
    aBuffer.append(request, kRecordSize);
    return true;
}

int32_t BTFrameSAPProtocolV57::extract(const RhpBinary& aBuffer, OMString& text)
{
    const uint32_t size = aBuffer.getLength();
    if (size != kRecordSize) {
        KLOG(Loggable::ERROR, "BTFrameSAPProtocolV57.cpp", "extract",
             "Incorrect data size ! BufferSize=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const uint8_t* reply = aBuffer.getData();
    if (reply[0] != kTextReply)
        return kNoText;
    // The length byte is the tool's: the text never reaches past its 16-byte field.
    uint32_t length = reply[kLengthOffset];
    if (length > kTextField)
        length = kTextField;
    const char* chars = reinterpret_cast<const char*>(reply + kTextOffset);
    uint32_t end = 0;
    while (end < length && chars[end] != '\0')
        ++end;
    text = OMString(chars, end);
    return BTFrameStatus::SUCCESS;
}
