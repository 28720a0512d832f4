// PlexruleEventData: event of frame 80: a logic-programming event of a tightening unit, as text (not parsed).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class PlexruleEventData : public FieldTableReply<PlexruleEventData, EventFrameData> {
public:
    PlexruleEventData() { iUnitId = 0; }
    ~PlexruleEventData() override = default;

    static void declareFields(ReplyFieldTable<PlexruleEventData>& table);

    MODEL_ATTRIBUTE(int32_t, iUnitId, IUnitId)
    MODEL_ATTRIBUTE(RhpString, sBuffer, SBuffer)
};

FIELD_TABLE_REPLY_EXTERN(PlexruleEventData)
