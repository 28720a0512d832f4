#include "protocol/LocatingSystemConfigEventData.h"

void LocatingSystemConfigEventData::declareFields(ReplyFieldTable<LocatingSystemConfigEventData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(LocatingSystemConfigEventData)
