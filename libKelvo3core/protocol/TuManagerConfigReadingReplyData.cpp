#include "protocol/TuManagerConfigReadingReplyData.h"

void TuManagerConfigReadingReplyData::declareFields(ReplyFieldTable<TuManagerConfigReadingReplyData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(TuManagerConfigReadingReplyData)
