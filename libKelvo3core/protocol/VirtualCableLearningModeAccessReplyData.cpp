#include "protocol/VirtualCableLearningModeAccessReplyData.h"

void VirtualCableLearningModeAccessReplyData::declareFields(
    ReplyFieldTable<VirtualCableLearningModeAccessReplyData>& table)
{
    table.payloadText();
}
