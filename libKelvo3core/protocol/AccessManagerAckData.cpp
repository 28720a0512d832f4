#include "protocol/AccessManagerAckData.h"

void AccessManagerAckData::declareFields(ReplyFieldTable<AccessManagerAckData>& table)
{
    table.integer(&AccessManagerAckData::iValue)
        .integer(&AccessManagerAckData::iErrorId)
        .text(&AccessManagerAckData::sUserAccess);
}

FIELD_TABLE_REPLY_INSTANCE(AccessManagerAckData)
