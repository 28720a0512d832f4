#include "protocol/UserInfoEventData.h"

void UserInfoEventData::declareFields(ReplyFieldTable<UserInfoEventData>& table)
{
    table.integer(&UserInfoEventData::iValue).text(&UserInfoEventData::sUserInfo);
}

FIELD_TABLE_REPLY_INSTANCE(UserInfoEventData)
