// AccessManagerReadingReplyData: read reply carrying the access-manager configuration (markup text) as its one text
// field (the payload text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class AccessManagerReadingReplyData : public FieldTableReply<AccessManagerReadingReplyData, ReadingReplyData> {
public:
    AccessManagerReadingReplyData() = default;
    ~AccessManagerReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<AccessManagerReadingReplyData>& table);
};

FIELD_TABLE_REPLY_EXTERN(AccessManagerReadingReplyData)
