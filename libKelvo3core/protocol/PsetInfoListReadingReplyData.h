// PsetInfoListReadingReplyData: a tightening unit (integer id) and its PSet information list (payload
// text, optional on the wire).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class PsetInfoListReadingReplyData : public FieldTableReply<PsetInfoListReadingReplyData, ReadingReplyData> {
public:
    PsetInfoListReadingReplyData() = default;
    ~PsetInfoListReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<PsetInfoListReadingReplyData>& table);
};

FIELD_TABLE_REPLY_EXTERN(PsetInfoListReadingReplyData)
