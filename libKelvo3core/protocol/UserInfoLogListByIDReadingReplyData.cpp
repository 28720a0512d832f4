#include "protocol/UserInfoLogListByIDReadingReplyData.h"

#include "protocol/PayloadNumbers.h"
#include "protocol/ReplyFieldText.h"

namespace {
const char* const kUserInfoLogListByIDReadingReplyDataUnit = "UserInfoLogListByIDReadingReplyData";
const char* const kMethod = "decode";
} // namespace

int32_t UserInfoLogListByIDReadingReplyData::lengthError(int64_t consumed, int32_t length)
{
    KLOG(Loggable::ERROR, kUserInfoLogListByIDReadingReplyDataUnit, kMethod,
         OMString::format("BytesParsed vs FrameLength error (%lld vs %i)", static_cast<long long>(consumed),
                          static_cast<int>(length)));
    return -1;
}

int32_t UserInfoLogListByIDReadingReplyData::decode(char* text, int32_t length)
{
    if (text == nullptr || length <= 0) {
        if (length == 0) {
            KLOG(Loggable::ERROR, kUserInfoLogListByIDReadingReplyDataUnit, kMethod,
                 "Number of parameters is incorrect0");
            return -1;
        }
        return lengthError(0, length);
    }
    int64_t consumed = 0;
    int32_t count = 0;
    while (consumed < length) {
        if (count >= kFieldCount) {
            KLOG(Loggable::ERROR, kUserInfoLogListByIDReadingReplyDataUnit, kMethod,
                 "Unknown parameter " + ReplyFieldText::intText(count));
            return -1;
        }
        char* field = text + consumed;
        int64_t fieldLength = 0;
        if (count < kFieldCount - 1) {
            // A numeric field: up to the next separator, searched up to a zero byte or the payload's end.
            while (consumed + fieldLength < length && field[fieldLength] != PayloadFieldWriter::kSeparator
                   && field[fieldLength] != '\0')
                ++fieldLength;
            if (consumed + fieldLength >= length || field[fieldLength] != PayloadFieldWriter::kSeparator) {
                KLOG(Loggable::ERROR, kUserInfoLogListByIDReadingReplyDataUnit, kMethod, "Separator not found");
                return -1;
            }
            field[fieldLength] = '\0';
            switch (count) {
            case 0:
                iFirstValue = PayloadNumbers::readInt(field);
                break;
            case 1:
                iSecondValue = PayloadNumbers::readInt(field);
                break;
            case 2:
                iThirdValue = PayloadNumbers::readInt(field);
                break;
            case 3:
                iFourthValue = PayloadNumbers::readInt(field);
                break;
            default:
                uiLogSize = PayloadNumbers::readAutomaticBase(field);
                break;
            }
        } else {
            // The log: as many bytes as the size says, then its separator, taken without a search.
            fieldLength = uiLogSize;
            if (consumed + fieldLength + 1 <= length) {
                field[fieldLength] = '\0';
                aLog.clear();
                aLog.append(field, uiLogSize);
                sData = RhpString(field);
            }
        }
        consumed += fieldLength + 1;
        ++count;
    }
    if (consumed != length)
        return lengthError(consumed, length);
    if (count == kFieldCount)
        return 0;
    KLOG(Loggable::ERROR, kUserInfoLogListByIDReadingReplyDataUnit, kMethod,
         "Number of parameters is incorrect" + ReplyFieldText::intText(count));
    return -1;
}

PayloadFieldWriter UserInfoLogListByIDReadingReplyData::numbers() const
{
    PayloadFieldWriter writer;
    writer.writeInt(iFirstValue).writeInt(iSecondValue).writeInt(iThirdValue).writeInt(iFourthValue);
    writer.writeUnsigned(uiLogSize);
    return writer;
}

RhpString UserInfoLogListByIDReadingReplyData::encode() const
{
    PayloadFieldWriter writer = numbers();
    writer.writeText(sData);
    return writer.text();
}

bool UserInfoLogListByIDReadingReplyData::isEncodable() const
{
    return true;
}

RhpBinary UserInfoLogListByIDReadingReplyData::encodeBinary() const
{
    const RhpString fields = numbers().text();
    RhpBinary bytes;
    bytes.append(fields.data(), static_cast<uint32_t>(fields.length()));
    bytes.append(aLog.getData(), aLog.getLength());
    const char separator = PayloadFieldWriter::kSeparator;
    bytes.append(&separator, 1);
    return bytes;
}
