// GeoLockPositionReadingReplyData: a geolocation position id (integer id) and the position (payload text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class GeoLockPositionReadingReplyData : public FieldTableReply<GeoLockPositionReadingReplyData, ReadingReplyData> {
public:
    GeoLockPositionReadingReplyData() = default;
    ~GeoLockPositionReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<GeoLockPositionReadingReplyData>& table);
};

FIELD_TABLE_REPLY_EXTERN(GeoLockPositionReadingReplyData)
