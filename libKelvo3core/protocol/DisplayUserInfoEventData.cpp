#include "protocol/DisplayUserInfoEventData.h"

void DisplayUserInfoEventData::declareFields(ReplyFieldTable<DisplayUserInfoEventData>& table)
{
    table.id().payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(DisplayUserInfoEventData)
