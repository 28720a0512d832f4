#include "protocol/IOConfigReadingReplyData.h"

void IOConfigReadingReplyData::declareFields(ReplyFieldTable<IOConfigReadingReplyData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(IOConfigReadingReplyData)
