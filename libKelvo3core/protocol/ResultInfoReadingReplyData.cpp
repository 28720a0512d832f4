#include "protocol/ResultInfoReadingReplyData.h"

void ResultInfoReadingReplyData::declareFields(ReplyFieldTable<ResultInfoReadingReplyData>& table)
{
    table.integer(&ResultInfoReadingReplyData::iFirstValue)
        .integer(&ResultInfoReadingReplyData::iSecondValue)
        .unsignedNumber(&ResultInfoReadingReplyData::uiFirstValue)
        .unsignedNumber(&ResultInfoReadingReplyData::uiSecondValue)
        .unsignedNumber(&ResultInfoReadingReplyData::uiFirstResultId)
        .unsignedNumber(&ResultInfoReadingReplyData::uiLastResultId);
}

FIELD_TABLE_REPLY_INSTANCE(ResultInfoReadingReplyData)
