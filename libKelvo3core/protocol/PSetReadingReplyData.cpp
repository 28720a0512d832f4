#include "protocol/PSetReadingReplyData.h"

void PSetReadingReplyData::declareFields(ReplyFieldTable<PSetReadingReplyData>& table)
{
    table.integer(&PSetReadingReplyData::iTUId).id().payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(PSetReadingReplyData)
