#include "protocol/APInfoListReadingReplyData.h"

void APInfoListReadingReplyData::declareFields(ReplyFieldTable<APInfoListReadingReplyData>& table)
{
    table.id().payloadText().required(1);
}

FIELD_TABLE_REPLY_INSTANCE(APInfoListReadingReplyData)
