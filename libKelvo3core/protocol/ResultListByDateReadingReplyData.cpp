#include "protocol/ResultListByDateReadingReplyData.h"

void ResultListByDateReadingReplyData::declareFields(ReplyFieldTable<ResultListByDateReadingReplyData>& table)
{
    table.integer(&ResultListByDateReadingReplyData::iTUId)
        .unsignedNumber(&ResultListByDateReadingReplyData::uiFirstDate)
        .unsignedNumber(&ResultListByDateReadingReplyData::uiSecondDate)
        .integer(&ResultListByDateReadingReplyData::iFirstValue)
        .integer(&ResultListByDateReadingReplyData::iSecondValue)
        .unsignedNumber(&ResultListByDateReadingReplyData::uiDataSize)
        .payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(ResultListByDateReadingReplyData)
