#include "protocol/APResultListByDateReadingReplyData.h"

void APResultListByDateReadingReplyData::declareFields(ReplyFieldTable<APResultListByDateReadingReplyData>& table)
{
    table.id()
        .unsignedNumber(&APResultListByDateReadingReplyData::uiFirstDate)
        .unsignedNumber(&APResultListByDateReadingReplyData::uiSecondDate)
        .integer(&APResultListByDateReadingReplyData::iFirstValue)
        .integer(&APResultListByDateReadingReplyData::iSecondValue)
        .unsignedNumber(&APResultListByDateReadingReplyData::uiDataSize)
        .payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(APResultListByDateReadingReplyData)
