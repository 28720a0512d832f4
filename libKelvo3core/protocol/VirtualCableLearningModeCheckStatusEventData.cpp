#include "protocol/VirtualCableLearningModeCheckStatusEventData.h"

void VirtualCableLearningModeCheckStatusEventData::declareFields(
    ReplyFieldTable<VirtualCableLearningModeCheckStatusEventData>& table)
{
    table.integer(&VirtualCableLearningModeCheckStatusEventData::eStatus);
}

FIELD_TABLE_REPLY_INSTANCE(VirtualCableLearningModeCheckStatusEventData)
