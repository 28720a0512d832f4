#include "protocol/EventLogReadingReplyData.h"

void EventLogReadingReplyData::declareFields(ReplyFieldTable<EventLogReadingReplyData>& table)
{
    table.payloadText();
}
