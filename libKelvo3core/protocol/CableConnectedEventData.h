// CableConnectedEventData: event of frame 365: a tool cable was connected (1) or disconnected; no unit travels (the
// unit id stays 0).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class CableConnectedEventData : public FieldTableReply<CableConnectedEventData, EventFrameData> {
public:
    CableConnectedEventData()
    {
        bCableConnected = false;
        iToolId = 0;
    }
    ~CableConnectedEventData() override = default;

    static void declareFields(ReplyFieldTable<CableConnectedEventData>& table);

    MODEL_ATTRIBUTE(bool, bCableConnected, BCableConnected)
    MODEL_ATTRIBUTE(int32_t, iToolId, IToolId)
};

FIELD_TABLE_REPLY_EXTERN(CableConnectedEventData)
