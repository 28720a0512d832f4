#include "protocol/UserInfoAcknowledgeEventData.h"

void UserInfoAcknowledgeEventData::declareFields(ReplyFieldTable<UserInfoAcknowledgeEventData>& table)
{
    table.integer(&UserInfoAcknowledgeEventData::iValue).text(&UserInfoAcknowledgeEventData::sUserInfo);
}

FIELD_TABLE_REPLY_INSTANCE(UserInfoAcknowledgeEventData)
