// TuManagerConfigReadingReplyData: read reply carrying the tightening-unit manager configuration (markup text) as its
// one text field (the payload text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class TuManagerConfigReadingReplyData : public FieldTableReply<TuManagerConfigReadingReplyData, ReadingReplyData> {
public:
    TuManagerConfigReadingReplyData() = default;
    ~TuManagerConfigReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<TuManagerConfigReadingReplyData>& table);
};

FIELD_TABLE_REPLY_EXTERN(TuManagerConfigReadingReplyData)
