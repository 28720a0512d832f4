#include "protocol/AccessManagerEventData.h"

void AccessManagerEventData::declareFields(ReplyFieldTable<AccessManagerEventData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(AccessManagerEventData)
