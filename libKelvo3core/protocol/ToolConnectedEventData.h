// ToolConnectedEventData: event of frame 77: a tool of a tightening unit (the unit id) was connected (1) or
// disconnected.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class ToolConnectedEventData : public FieldTableReply<ToolConnectedEventData, EventFrameData> {
public:
    ToolConnectedEventData()
    {
        bToolConnected = false;
        iToolId = 0;
    }
    ~ToolConnectedEventData() override = default;

    static void declareFields(ReplyFieldTable<ToolConnectedEventData>& table);

    MODEL_ATTRIBUTE(bool, bToolConnected, BToolConnected)
    MODEL_ATTRIBUTE(int32_t, iToolId, IToolId)
};

FIELD_TABLE_REPLY_EXTERN(ToolConnectedEventData)
