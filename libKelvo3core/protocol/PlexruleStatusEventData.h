// PlexruleStatusEventData: event of frame 352: the logic-programming status of the controller: two flags carried
// unchanged.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class PlexruleStatusEventData : public FieldTableReply<PlexruleStatusEventData, EventFrameData> {
public:
    PlexruleStatusEventData()
    {
        bFlag2 = false;
        bFlag1 = false;
    }
    ~PlexruleStatusEventData() override = default;

    static void declareFields(ReplyFieldTable<PlexruleStatusEventData>& table);

    MODEL_ATTRIBUTE(bool, bFlag2, BFlag2)
    MODEL_ATTRIBUTE(bool, bFlag1, BFlag1)
};

FIELD_TABLE_REPLY_EXTERN(PlexruleStatusEventData)
