// APInfoListReadingReplyData: an id (integer id) and the assembly-process information list (payload
// text, optional on the wire).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class APInfoListReadingReplyData : public FieldTableReply<APInfoListReadingReplyData, ReadingReplyData> {
public:
    APInfoListReadingReplyData() = default;
    ~APInfoListReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<APInfoListReadingReplyData>& table);
};

FIELD_TABLE_REPLY_EXTERN(APInfoListReadingReplyData)
