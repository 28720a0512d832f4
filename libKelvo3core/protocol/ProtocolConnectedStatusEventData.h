// ProtocolConnectedStatusEventData: event of frame 76: a customised protocol connected (1) or disconnected.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class ProtocolConnectedStatusEventData : public FieldTableReply<ProtocolConnectedStatusEventData, EventFrameData> {
public:
    ProtocolConnectedStatusEventData()
    {
        bConnected = false;
        iCustomizedProtocol = 0;
    }
    ~ProtocolConnectedStatusEventData() override = default;

    static void declareFields(ReplyFieldTable<ProtocolConnectedStatusEventData>& table);

    MODEL_ATTRIBUTE(bool, bConnected, BConnected)
    MODEL_ATTRIBUTE(int32_t, iCustomizedProtocol, ICustomizedProtocol)
};

FIELD_TABLE_REPLY_EXTERN(ProtocolConnectedStatusEventData)
