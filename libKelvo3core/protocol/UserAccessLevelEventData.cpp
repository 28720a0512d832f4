#include "protocol/UserAccessLevelEventData.h"

void UserAccessLevelEventData::declareFields(ReplyFieldTable<UserAccessLevelEventData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(UserAccessLevelEventData)
