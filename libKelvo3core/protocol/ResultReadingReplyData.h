// ResultReadingReplyData: read reply carrying one result in the markup text form as its one text field (the payload
// text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class ResultReadingReplyData : public FieldTableReply<ResultReadingReplyData, ReadingReplyData> {
public:
    ResultReadingReplyData() = default;
    ~ResultReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<ResultReadingReplyData>& table);
};

FIELD_TABLE_REPLY_EXTERN(ResultReadingReplyData)
