// DriveConnectedEventData: event of frame 364: a drive of a tool was connected (1) or disconnected; no unit travels
// (the unit id stays 0).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class DriveConnectedEventData : public FieldTableReply<DriveConnectedEventData, EventFrameData> {
public:
    DriveConnectedEventData()
    {
        bDriveConnected = false;
        iToolId = 0;
    }
    ~DriveConnectedEventData() override = default;

    static void declareFields(ReplyFieldTable<DriveConnectedEventData>& table);

    MODEL_ATTRIBUTE(bool, bDriveConnected, BDriveConnected)
    MODEL_ATTRIBUTE(int32_t, iToolId, IToolId)
};

FIELD_TABLE_REPLY_EXTERN(DriveConnectedEventData)
