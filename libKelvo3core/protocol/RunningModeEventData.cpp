#include "protocol/RunningModeEventData.h"

void RunningModeEventData::declareFields(ReplyFieldTable<RunningModeEventData>& table)
{
    table.integer(&RunningModeEventData::iUnitId).integer(&RunningModeEventData::iRunningMode);
}

FIELD_TABLE_REPLY_INSTANCE(RunningModeEventData)
