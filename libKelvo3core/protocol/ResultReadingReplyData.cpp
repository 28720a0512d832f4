#include "protocol/ResultReadingReplyData.h"

void ResultReadingReplyData::declareFields(ReplyFieldTable<ResultReadingReplyData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(ResultReadingReplyData)
