#include "protocol/VirtualCableLearningModeAccessReplyData.h"

void VirtualCableLearningModeAccessReplyData::declareFields(
    ReplyFieldTable<VirtualCableLearningModeAccessReplyData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(VirtualCableLearningModeAccessReplyData)
