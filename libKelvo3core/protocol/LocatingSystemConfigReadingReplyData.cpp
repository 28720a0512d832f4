#include "protocol/LocatingSystemConfigReadingReplyData.h"

void LocatingSystemConfigReadingReplyData::declareFields(ReplyFieldTable<LocatingSystemConfigReadingReplyData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(LocatingSystemConfigReadingReplyData)
