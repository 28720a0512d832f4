#include "protocol/CurveEventData.h"

void CurveEventData::declareFields(ReplyFieldTable<CurveEventData>& table)
{
    table.integer(&CurveEventData::iUnitId).text(&CurveEventData::sBuffer);
}

FIELD_TABLE_REPLY_INSTANCE(CurveEventData)
