#include "protocol/GeoLockPositionReadingReplyData.h"

void GeoLockPositionReadingReplyData::declareFields(ReplyFieldTable<GeoLockPositionReadingReplyData>& table)
{
    table.id().payloadText();
}
