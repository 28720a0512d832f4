#include "protocol/PlexruleStatusEventData.h"

void PlexruleStatusEventData::declareFields(ReplyFieldTable<PlexruleStatusEventData>& table)
{
    table.flag(&PlexruleStatusEventData::bFlag1).flag(&PlexruleStatusEventData::bFlag2);
}

FIELD_TABLE_REPLY_INSTANCE(PlexruleStatusEventData)
