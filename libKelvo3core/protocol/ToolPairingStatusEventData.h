// ToolPairingStatusEventData: event of frame 128: the state of a tool pairing: four values carried unchanged.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class ToolPairingStatusEventData : public FieldTableReply<ToolPairingStatusEventData, EventFrameData> {
public:
    ToolPairingStatusEventData()
    {
        iPairingInfo2 = 0;
        iPairingInfo4 = 0;
        iPairingInfo1 = 1;
        iPairingInfo3 = 0;
    }
    ~ToolPairingStatusEventData() override = default;

    static void declareFields(ReplyFieldTable<ToolPairingStatusEventData>& table);

    MODEL_ATTRIBUTE(int32_t, iPairingInfo2, IPairingInfo2)
    MODEL_ATTRIBUTE(int32_t, iPairingInfo4, IPairingInfo4)
    MODEL_ATTRIBUTE(int32_t, iPairingInfo1, IPairingInfo1)
    MODEL_ATTRIBUTE(int32_t, iPairingInfo3, IPairingInfo3)
};

FIELD_TABLE_REPLY_EXTERN(ToolPairingStatusEventData)
