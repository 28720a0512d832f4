// DisplayUserInfoEventData: event of frame 59: a text to show to the operator, after the tightening unit number
// (carried as the unit id and the payload text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class DisplayUserInfoEventData : public FieldTableReply<DisplayUserInfoEventData, EventFrameData> {
public:
    DisplayUserInfoEventData() = default;
    ~DisplayUserInfoEventData() override = default;

    static void declareFields(ReplyFieldTable<DisplayUserInfoEventData>& table);
};

FIELD_TABLE_REPLY_EXTERN(DisplayUserInfoEventData)
