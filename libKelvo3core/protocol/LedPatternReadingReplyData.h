// LedPatternReadingReplyData: reply of the LED pattern read: one text (payload text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class LedPatternReadingReplyData : public FieldTableReply<LedPatternReadingReplyData, ReadingReplyData> {
public:
    LedPatternReadingReplyData() = default;
    ~LedPatternReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<LedPatternReadingReplyData>& table);
    // Never decoded: the controller client does not receive this reply.
    int32_t decode(char*, int32_t) override { return -1; }
};

FIELD_TABLE_REPLY_EXTERN(LedPatternReadingReplyData)
