// BinaryInfoReadingReplyData: read reply carrying the binary information of the controller as its one text field (the
// payload text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class BinaryInfoReadingReplyData : public FieldTableReply<BinaryInfoReadingReplyData, ReadingReplyData> {
public:
    BinaryInfoReadingReplyData() = default;
    ~BinaryInfoReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<BinaryInfoReadingReplyData>& table);
};

FIELD_TABLE_REPLY_EXTERN(BinaryInfoReadingReplyData)
