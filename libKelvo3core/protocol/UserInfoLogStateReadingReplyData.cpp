#include "protocol/UserInfoLogStateReadingReplyData.h"

void UserInfoLogStateReadingReplyData::declareFields(ReplyFieldTable<UserInfoLogStateReadingReplyData>& table)
{
    table.integer(&UserInfoLogStateReadingReplyData::iEntryCount)
        .integer(&UserInfoLogStateReadingReplyData::iFirstEntryId)
        .integer(&UserInfoLogStateReadingReplyData::iLastEntryId);
}

FIELD_TABLE_REPLY_INSTANCE(UserInfoLogStateReadingReplyData)
