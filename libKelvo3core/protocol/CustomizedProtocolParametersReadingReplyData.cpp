#include "protocol/CustomizedProtocolParametersReadingReplyData.h"

void CustomizedProtocolParametersReadingReplyData::declareFields(
    ReplyFieldTable<CustomizedProtocolParametersReadingReplyData>& table)
{
    table.integer(&CustomizedProtocolParametersReadingReplyData::iProtocol).payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(CustomizedProtocolParametersReadingReplyData)
