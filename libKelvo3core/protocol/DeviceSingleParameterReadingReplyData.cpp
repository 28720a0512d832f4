#include "protocol/DeviceSingleParameterReadingReplyData.h"

void DeviceSingleParameterReadingReplyData::declareFields(ReplyFieldTable<DeviceSingleParameterReadingReplyData>& table)
{
    table.id()
        .integer(&DeviceSingleParameterReadingReplyData::iDeviceType)
        .integer(&DeviceSingleParameterReadingReplyData::iParameterId)
        .payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(DeviceSingleParameterReadingReplyData)
