#include "protocol/WorkingAreaMacAddressReadingReplyData.h"

void WorkingAreaMacAddressReadingReplyData::declareFields(ReplyFieldTable<WorkingAreaMacAddressReadingReplyData>& table)
{
    table.id().payloadText();
}
