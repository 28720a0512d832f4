#include "protocol/AccessControlStatusEventData.h"

void AccessControlStatusEventData::declareFields(ReplyFieldTable<AccessControlStatusEventData>& table)
{
    table.text(&AccessControlStatusEventData::sFirstText).text(&AccessControlStatusEventData::sSecondText);
}

FIELD_TABLE_REPLY_INSTANCE(AccessControlStatusEventData)
