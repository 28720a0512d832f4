// ToolAvailableForPairingEventData: event of frame 126: a tool is available (any number but 0) for pairing, with
// three values carried unchanged.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class ToolAvailableForPairingEventData : public FieldTableReply<ToolAvailableForPairingEventData, EventFrameData> {
public:
    ToolAvailableForPairingEventData()
    {
        bAvailable = false;
        iPairingInfo2 = 0;
        iPairingInfo3 = 0;
        iPairingInfo1 = 0;
    }
    ~ToolAvailableForPairingEventData() override = default;

    static void declareFields(ReplyFieldTable<ToolAvailableForPairingEventData>& table);

    MODEL_ATTRIBUTE(bool, bAvailable, BAvailable)
    MODEL_ATTRIBUTE(int32_t, iPairingInfo2, IPairingInfo2)
    MODEL_ATTRIBUTE(int32_t, iPairingInfo3, IPairingInfo3)
    MODEL_ATTRIBUTE(int32_t, iPairingInfo1, IPairingInfo1)
};

FIELD_TABLE_REPLY_EXTERN(ToolAvailableForPairingEventData)
