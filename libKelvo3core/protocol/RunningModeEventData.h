// RunningModeEventData: event of frame 85: the running mode of a tightening unit (255 until a payload sets it).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class RunningModeEventData : public FieldTableReply<RunningModeEventData, EventFrameData> {
public:
    RunningModeEventData()
    {
        iUnitId = 0;
        iRunningMode = 255;
    }
    ~RunningModeEventData() override = default;

    static void declareFields(ReplyFieldTable<RunningModeEventData>& table);

    MODEL_ATTRIBUTE(int32_t, iUnitId, IUnitId)
    MODEL_ATTRIBUTE(int32_t, iRunningMode, IRunningMode)
};

FIELD_TABLE_REPLY_EXTERN(RunningModeEventData)
