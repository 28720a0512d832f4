#include "protocol/UserAccessLevelEventData.h"

void UserAccessLevelEventData::declareFields(ReplyFieldTable<UserAccessLevelEventData>& table)
{
    table.payloadText();
}
