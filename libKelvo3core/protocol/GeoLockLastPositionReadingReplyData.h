// GeoLockLastPositionReadingReplyData: the two integers of the request and the last geolocation position
// (payload text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class GeoLockLastPositionReadingReplyData
    : public FieldTableReply<GeoLockLastPositionReadingReplyData, ReadingReplyData> {
public:
    GeoLockLastPositionReadingReplyData()
    {
        iFirstValue = 0;
        iSecondValue = 0;
    }
    ~GeoLockLastPositionReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<GeoLockLastPositionReadingReplyData>& table);

    MODEL_ATTRIBUTE(int32_t, iFirstValue, IFirstValue)
    MODEL_ATTRIBUTE(int32_t, iSecondValue, ISecondValue)
};

FIELD_TABLE_REPLY_EXTERN(GeoLockLastPositionReadingReplyData)
