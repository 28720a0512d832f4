#include "protocol/GeoLockPositionReadingReplyData.h"

void GeoLockPositionReadingReplyData::declareFields(ReplyFieldTable<GeoLockPositionReadingReplyData>& table)
{
    table.id().payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(GeoLockPositionReadingReplyData)
