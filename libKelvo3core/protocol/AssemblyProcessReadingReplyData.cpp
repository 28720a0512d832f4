#include "protocol/AssemblyProcessReadingReplyData.h"

void AssemblyProcessReadingReplyData::declareFields(ReplyFieldTable<AssemblyProcessReadingReplyData>& table)
{
    table.integer(&AssemblyProcessReadingReplyData::iTUId).id().payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(AssemblyProcessReadingReplyData)
