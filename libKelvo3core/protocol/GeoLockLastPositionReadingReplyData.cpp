#include "protocol/GeoLockLastPositionReadingReplyData.h"

void GeoLockLastPositionReadingReplyData::declareFields(ReplyFieldTable<GeoLockLastPositionReadingReplyData>& table)
{
    table.integer(&GeoLockLastPositionReadingReplyData::iFirstValue)
        .integer(&GeoLockLastPositionReadingReplyData::iSecondValue)
        .payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(GeoLockLastPositionReadingReplyData)
