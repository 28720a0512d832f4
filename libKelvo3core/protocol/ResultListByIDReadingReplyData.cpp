#include "protocol/ResultListByIDReadingReplyData.h"

void ResultListByIDReadingReplyData::declareFields(ReplyFieldTable<ResultListByIDReadingReplyData>& table)
{
    table.integer(&ResultListByIDReadingReplyData::iFirstValue)
        .integer(&ResultListByIDReadingReplyData::iSecondValue)
        .integer(&ResultListByIDReadingReplyData::iThirdValue)
        .integer(&ResultListByIDReadingReplyData::iFourthValue)
        .integer(&ResultListByIDReadingReplyData::iFifthValue)
        .unsignedNumber(&ResultListByIDReadingReplyData::uiDataSize)
        .payloadText();
}

RhpBinary ResultListByIDReadingReplyData::encodeBinary() const
{
    PayloadFieldWriter writer;
    writer.writeInt(iFirstValue)
        .writeInt(iSecondValue)
        .writeInt(iThirdValue)
        .writeInt(iFourthValue)
        .writeInt(iFifthValue);
    writer.writeUnsigned(uiDataSize);
    RhpBinary bytes;
    bytes.append(writer.text().data(), static_cast<uint32_t>(writer.text().length()));
    bytes.append(aBinaryResult.getData(), aBinaryResult.getLength());
    const char separator = PayloadFieldWriter::kSeparator;
    bytes.append(&separator, 1);
    return bytes;
}

FIELD_TABLE_REPLY_INSTANCE(ResultListByIDReadingReplyData)
