#include "protocol/APResultListByIDReadingReplyData.h"

void APResultListByIDReadingReplyData::declareFields(ReplyFieldTable<APResultListByIDReadingReplyData>& table)
{
    table.id()
        .integer(&APResultListByIDReadingReplyData::iFirstValue)
        .integer(&APResultListByIDReadingReplyData::iSecondValue)
        .integer(&APResultListByIDReadingReplyData::iThirdValue)
        .integer(&APResultListByIDReadingReplyData::iFourthValue)
        .unsignedNumber(&APResultListByIDReadingReplyData::uiDataSize)
        .payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(APResultListByIDReadingReplyData)
