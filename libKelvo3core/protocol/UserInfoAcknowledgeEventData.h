// UserInfoAcknowledgeEventData: event of frame 62: a user information record acknowledged, as its markup text, after
// a value carried unchanged.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class UserInfoAcknowledgeEventData : public FieldTableReply<UserInfoAcknowledgeEventData, EventFrameData> {
public:
    UserInfoAcknowledgeEventData() { iValue = 0; }
    ~UserInfoAcknowledgeEventData() override = default;

    static void declareFields(ReplyFieldTable<UserInfoAcknowledgeEventData>& table);

    MODEL_ATTRIBUTE(int32_t, iValue, IValue)
    MODEL_ATTRIBUTE(RhpString, sUserInfo, SUserInfo)
};

FIELD_TABLE_REPLY_EXTERN(UserInfoAcknowledgeEventData)
