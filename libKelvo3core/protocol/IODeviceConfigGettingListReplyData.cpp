#include "protocol/IODeviceConfigGettingListReplyData.h"

void IODeviceConfigGettingListReplyData::declareFields(ReplyFieldTable<IODeviceConfigGettingListReplyData>& table)
{
    table.payloadText();
}
