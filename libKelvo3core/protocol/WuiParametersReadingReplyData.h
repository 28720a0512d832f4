// WuiParametersReadingReplyData: read reply carrying the WUI parameters as its one text field (the payload text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class WuiParametersReadingReplyData : public FieldTableReply<WuiParametersReadingReplyData, ReadingReplyData> {
public:
    WuiParametersReadingReplyData() = default;
    ~WuiParametersReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<WuiParametersReadingReplyData>& table);
};

FIELD_TABLE_REPLY_EXTERN(WuiParametersReadingReplyData)
