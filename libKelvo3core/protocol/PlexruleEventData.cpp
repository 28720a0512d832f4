#include "protocol/PlexruleEventData.h"

void PlexruleEventData::declareFields(ReplyFieldTable<PlexruleEventData>& table)
{
    table.integer(&PlexruleEventData::iUnitId).text(&PlexruleEventData::sBuffer);
}

FIELD_TABLE_REPLY_INSTANCE(PlexruleEventData)
