// VirtualCableLearningModeRecStopReplyData: reply to the recording start or stop of the virtual cable's learning
// mode: two integers.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/RequestReplyData.h"

#include <cstdint>

class VirtualCableLearningModeRecStopReplyData
    : public FieldTableReply<VirtualCableLearningModeRecStopReplyData, RequestReplyData> {
public:
    VirtualCableLearningModeRecStopReplyData()
    {
        iFirstValue = 0;
        iSecondValue = 0;
    }

    static void declareFields(ReplyFieldTable<VirtualCableLearningModeRecStopReplyData>& table);

    MODEL_ATTRIBUTE(int32_t, iFirstValue, IFirstValue)
    MODEL_ATTRIBUTE(int32_t, iSecondValue, ISecondValue)
};

FIELD_TABLE_REPLY_EXTERN(VirtualCableLearningModeRecStopReplyData)
