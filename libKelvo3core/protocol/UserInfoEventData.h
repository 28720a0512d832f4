// UserInfoEventData: event of frame 61: a user information record announced, as its markup text, after a value
// carried unchanged.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class UserInfoEventData : public FieldTableReply<UserInfoEventData, EventFrameData> {
public:
    UserInfoEventData() { iValue = 0; }
    ~UserInfoEventData() override = default;

    static void declareFields(ReplyFieldTable<UserInfoEventData>& table);

    MODEL_ATTRIBUTE(int32_t, iValue, IValue)
    MODEL_ATTRIBUTE(RhpString, sUserInfo, SUserInfo)
};

FIELD_TABLE_REPLY_EXTERN(UserInfoEventData)
