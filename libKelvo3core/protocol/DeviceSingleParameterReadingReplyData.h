// DeviceSingleParameterReadingReplyData: one parameter value of a device: the tool (integer id), the device type,
// the parameter id and the value (payload text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class DeviceSingleParameterReadingReplyData
    : public FieldTableReply<DeviceSingleParameterReadingReplyData, ReadingReplyData> {
public:
    DeviceSingleParameterReadingReplyData()
    {
        iDeviceType = -1;
        iParameterId = 0;
    }
    ~DeviceSingleParameterReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<DeviceSingleParameterReadingReplyData>& table);

    MODEL_ATTRIBUTE(int32_t, iDeviceType, IDeviceType)
    MODEL_ATTRIBUTE(int32_t, iParameterId, IParameterId)
};

FIELD_TABLE_REPLY_EXTERN(DeviceSingleParameterReadingReplyData)
