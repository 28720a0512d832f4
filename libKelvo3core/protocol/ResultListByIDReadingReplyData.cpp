#include "protocol/ResultListByIDReadingReplyData.h"

void ResultListByIDReadingReplyData::declareFields(ReplyFieldTable<ResultListByIDReadingReplyData>& table)
{
    table.integer(&ResultListByIDReadingReplyData::iTUId)
        .integer(&ResultListByIDReadingReplyData::iResultCount)
        .integer(&ResultListByIDReadingReplyData::iReservedThird)
        .integer(&ResultListByIDReadingReplyData::iReservedFourth)
        .integer(&ResultListByIDReadingReplyData::iReservedFifth)
        .unsignedNumber(&ResultListByIDReadingReplyData::uiDataSize)
        .payloadText();
}

RhpBinary ResultListByIDReadingReplyData::encodeBinary() const
{
    PayloadFieldWriter writer;
    writer.writeInt(iTUId)
        .writeInt(iResultCount)
        .writeInt(iReservedThird)
        .writeInt(iReservedFourth)
        .writeInt(iReservedFifth);
    writer.writeUnsigned(uiDataSize);
    RhpBinary bytes;
    bytes.append(writer.text().data(), static_cast<uint32_t>(writer.text().length()));
    bytes.append(aBinaryResult.getData(), aBinaryResult.getLength());
    const char separator = PayloadFieldWriter::kSeparator;
    bytes.append(&separator, 1);
    return bytes;
}

FIELD_TABLE_REPLY_INSTANCE(ResultListByIDReadingReplyData)
