// TuConfigReadingReplyData: a tightening unit (integer id) and its configuration in markup text form
// (payload text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class TuConfigReadingReplyData : public FieldTableReply<TuConfigReadingReplyData, ReadingReplyData> {
public:
    TuConfigReadingReplyData() = default;
    ~TuConfigReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<TuConfigReadingReplyData>& table);
};

FIELD_TABLE_REPLY_EXTERN(TuConfigReadingReplyData)
