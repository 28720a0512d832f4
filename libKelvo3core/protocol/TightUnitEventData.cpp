#include "protocol/TightUnitEventData.h"

void TightUnitEventData::declareFields(ReplyFieldTable<TightUnitEventData>& table)
{
    table.id().payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(TightUnitEventData)
