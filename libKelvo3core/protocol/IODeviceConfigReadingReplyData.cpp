#include "protocol/IODeviceConfigReadingReplyData.h"

void IODeviceConfigReadingReplyData::declareFields(ReplyFieldTable<IODeviceConfigReadingReplyData>& table)
{
    table.payloadText();
}
