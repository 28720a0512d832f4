#include "protocol/VirtualCableLearningModeRecStopReplyData.h"

void VirtualCableLearningModeRecStopReplyData::declareFields(
    ReplyFieldTable<VirtualCableLearningModeRecStopReplyData>& table)
{
    table.integer(&VirtualCableLearningModeRecStopReplyData::iFirstValue)
        .integer(&VirtualCableLearningModeRecStopReplyData::iSecondValue);
}

FIELD_TABLE_REPLY_INSTANCE(VirtualCableLearningModeRecStopReplyData)
