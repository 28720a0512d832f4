// ProgressionStatusEventData: event of frame 84: the progress of a tool's result synchronisation on a tightening
// unit (the unit id).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class ProgressionStatusEventData : public FieldTableReply<ProgressionStatusEventData, EventFrameData> {
public:
    ProgressionStatusEventData()
    {
        iCurrentValue = 0;
        iMaximumValue = 0;
        iToolId = 0;
        iAuxValue = -1;
    }
    ~ProgressionStatusEventData() override = default;

    static void declareFields(ReplyFieldTable<ProgressionStatusEventData>& table);

    MODEL_ATTRIBUTE(int32_t, iCurrentValue, ICurrentValue)
    MODEL_ATTRIBUTE(int32_t, iMaximumValue, IMaximumValue)
    MODEL_ATTRIBUTE(int32_t, iToolId, IToolId)
    MODEL_ATTRIBUTE(int32_t, iAuxValue, IAuxValue)
};

FIELD_TABLE_REPLY_EXTERN(ProgressionStatusEventData)
