// LocatingSystemConfigReadingReplyData: read reply carrying the locating-system configuration as its one text field
// (the payload text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class LocatingSystemConfigReadingReplyData
    : public FieldTableReply<LocatingSystemConfigReadingReplyData, ReadingReplyData> {
public:
    LocatingSystemConfigReadingReplyData() = default;
    ~LocatingSystemConfigReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<LocatingSystemConfigReadingReplyData>& table);
};

FIELD_TABLE_REPLY_EXTERN(LocatingSystemConfigReadingReplyData)
