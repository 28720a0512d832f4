#include "protocol/IODeviceConfigReadingReplyData.h"

void IODeviceConfigReadingReplyData::declareFields(ReplyFieldTable<IODeviceConfigReadingReplyData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(IODeviceConfigReadingReplyData)
