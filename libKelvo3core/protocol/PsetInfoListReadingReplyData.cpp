#include "protocol/PsetInfoListReadingReplyData.h"

void PsetInfoListReadingReplyData::declareFields(ReplyFieldTable<PsetInfoListReadingReplyData>& table)
{
    table.id().payloadText().required(1);
}

FIELD_TABLE_REPLY_INSTANCE(PsetInfoListReadingReplyData)
