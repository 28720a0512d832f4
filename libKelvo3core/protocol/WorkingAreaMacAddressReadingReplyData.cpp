/*
 * Declares the reply's id first, then the address as its payload text.
 */
#include "protocol/WorkingAreaMacAddressReadingReplyData.h"

void WorkingAreaMacAddressReadingReplyData::declareFields(ReplyFieldTable<WorkingAreaMacAddressReadingReplyData>& table)
{
    table.id().payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(WorkingAreaMacAddressReadingReplyData)
