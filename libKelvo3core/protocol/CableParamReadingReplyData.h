// CableParamReadingReplyData: a tool (integer id) and its cable parameters (payload text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class CableParamReadingReplyData : public FieldTableReply<CableParamReadingReplyData, ReadingReplyData> {
public:
    CableParamReadingReplyData() = default;
    ~CableParamReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<CableParamReadingReplyData>& table);
};

FIELD_TABLE_REPLY_EXTERN(CableParamReadingReplyData)
