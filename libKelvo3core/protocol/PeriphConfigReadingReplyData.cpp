#include "protocol/PeriphConfigReadingReplyData.h"

void PeriphConfigReadingReplyData::declareFields(ReplyFieldTable<PeriphConfigReadingReplyData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(PeriphConfigReadingReplyData)
