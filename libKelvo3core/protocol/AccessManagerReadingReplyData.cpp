#include "protocol/AccessManagerReadingReplyData.h"

void AccessManagerReadingReplyData::declareFields(ReplyFieldTable<AccessManagerReadingReplyData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(AccessManagerReadingReplyData)
