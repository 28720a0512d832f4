#include "protocol/EventLogReadingReplyData.h"

void EventLogReadingReplyData::declareFields(ReplyFieldTable<EventLogReadingReplyData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(EventLogReadingReplyData)
