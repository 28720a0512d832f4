#include "protocol/IODeviceConfigGettingListReplyData.h"

void IODeviceConfigGettingListReplyData::declareFields(ReplyFieldTable<IODeviceConfigGettingListReplyData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(IODeviceConfigGettingListReplyData)
