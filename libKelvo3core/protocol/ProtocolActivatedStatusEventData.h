// ProtocolActivatedStatusEventData: event of frame 75: a customised protocol was activated (1) or deactivated.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class ProtocolActivatedStatusEventData : public FieldTableReply<ProtocolActivatedStatusEventData, EventFrameData> {
public:
    ProtocolActivatedStatusEventData()
    {
        bActivated = false;
        iCustomizedProtocol = 0;
    }
    ~ProtocolActivatedStatusEventData() override = default;

    static void declareFields(ReplyFieldTable<ProtocolActivatedStatusEventData>& table);

    MODEL_ATTRIBUTE(bool, bActivated, BActivated)
    MODEL_ATTRIBUTE(int32_t, iCustomizedProtocol, ICustomizedProtocol)
};

FIELD_TABLE_REPLY_EXTERN(ProtocolActivatedStatusEventData)
