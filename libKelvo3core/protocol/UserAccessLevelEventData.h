// UserAccessLevelEventData: event of frame 66: the user access level, as the payload text (not parsed).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class UserAccessLevelEventData : public FieldTableReply<UserAccessLevelEventData, EventFrameData> {
public:
    UserAccessLevelEventData() = default;
    ~UserAccessLevelEventData() override = default;

    static void declareFields(ReplyFieldTable<UserAccessLevelEventData>& table);
};

FIELD_TABLE_REPLY_EXTERN(UserAccessLevelEventData)
