// IOConfigReadingReplyData: read reply carrying the IO configuration as its one text field (the payload text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class IOConfigReadingReplyData : public FieldTableReply<IOConfigReadingReplyData, ReadingReplyData> {
public:
    IOConfigReadingReplyData() = default;
    ~IOConfigReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<IOConfigReadingReplyData>& table);
};

FIELD_TABLE_REPLY_EXTERN(IOConfigReadingReplyData)
