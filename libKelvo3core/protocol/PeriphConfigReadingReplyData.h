// PeriphConfigReadingReplyData: read reply carrying the peripheral configuration text as its one text field (the
// payload text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class PeriphConfigReadingReplyData : public FieldTableReply<PeriphConfigReadingReplyData, ReadingReplyData> {
public:
    PeriphConfigReadingReplyData() = default;
    ~PeriphConfigReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<PeriphConfigReadingReplyData>& table);
};

FIELD_TABLE_REPLY_EXTERN(PeriphConfigReadingReplyData)
