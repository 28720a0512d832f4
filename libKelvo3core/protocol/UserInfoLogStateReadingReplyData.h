// UserInfoLogStateReadingReplyData: the number of entries of the user-information log and the ids of its
// first and last entry.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class UserInfoLogStateReadingReplyData : public FieldTableReply<UserInfoLogStateReadingReplyData, ReadingReplyData> {
public:
    UserInfoLogStateReadingReplyData()
    {
        iEntryCount = 0;
        iFirstEntryId = 0;
        iLastEntryId = 0;
    }
    ~UserInfoLogStateReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<UserInfoLogStateReadingReplyData>& table);

    MODEL_ATTRIBUTE(int32_t, iEntryCount, IEntryCount)
    MODEL_ATTRIBUTE(int32_t, iFirstEntryId, IFirstEntryId)
    MODEL_ATTRIBUTE(int32_t, iLastEntryId, ILastEntryId)
};

FIELD_TABLE_REPLY_EXTERN(UserInfoLogStateReadingReplyData)
