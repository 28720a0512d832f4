#include "protocol/PINCodeUserAccessLevelEventData.h"

void PINCodeUserAccessLevelEventData::declareFields(ReplyFieldTable<PINCodeUserAccessLevelEventData>& table)
{
    table.flag(&PINCodeUserAccessLevelEventData::bFlag).integer(&PINCodeUserAccessLevelEventData::iAccessLevel);
}

FIELD_TABLE_REPLY_INSTANCE(PINCodeUserAccessLevelEventData)
