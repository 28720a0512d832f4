#include "protocol/PsetSelectedEventData.h"

void PsetSelectedEventData::declareFields(ReplyFieldTable<PsetSelectedEventData>& table)
{
    table.integer(&PsetSelectedEventData::iUnitId).integer(&PsetSelectedEventData::iPsetId);
}

FIELD_TABLE_REPLY_INSTANCE(PsetSelectedEventData)
