#include "protocol/BinaryInfoReadingReplyData.h"

void BinaryInfoReadingReplyData::declareFields(ReplyFieldTable<BinaryInfoReadingReplyData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(BinaryInfoReadingReplyData)
