#include "protocol/APResultInfoReadingReplyData.h"

void APResultInfoReadingReplyData::declareFields(ReplyFieldTable<APResultInfoReadingReplyData>& table)
{
    table.id()
        .integer(&APResultInfoReadingReplyData::iValue)
        .unsignedNumber(&APResultInfoReadingReplyData::uiFirstValue)
        .unsignedNumber(&APResultInfoReadingReplyData::uiSecondValue)
        .unsignedNumber(&APResultInfoReadingReplyData::uiFirstAPResultId)
        .unsignedNumber(&APResultInfoReadingReplyData::uiLastAPResultId);
}

FIELD_TABLE_REPLY_INSTANCE(APResultInfoReadingReplyData)
