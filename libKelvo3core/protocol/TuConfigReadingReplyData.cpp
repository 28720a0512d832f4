#include "protocol/TuConfigReadingReplyData.h"

void TuConfigReadingReplyData::declareFields(ReplyFieldTable<TuConfigReadingReplyData>& table)
{
    table.id().payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(TuConfigReadingReplyData)
