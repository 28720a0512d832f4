// VirtualCableLearningModeCheckStatusEventData: event of frame 363: the result of the check of the virtual-cable
// learning mode.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class VirtualCableLearningModeCheckStatusEventData
    : public FieldTableReply<VirtualCableLearningModeCheckStatusEventData, EventFrameData> {
public:
    VirtualCableLearningModeCheckStatusEventData() { eStatus = 0; }
    ~VirtualCableLearningModeCheckStatusEventData() override = default;

    static void declareFields(ReplyFieldTable<VirtualCableLearningModeCheckStatusEventData>& table);

    MODEL_ATTRIBUTE(int32_t, eStatus, EStatus)
};

FIELD_TABLE_REPLY_EXTERN(VirtualCableLearningModeCheckStatusEventData)
