// UnitParamReadingReplyData: a tightening unit id (integer id) and its parameters in markup text
// form (payload text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class UnitParamReadingReplyData : public FieldTableReply<UnitParamReadingReplyData, ReadingReplyData> {
public:
    UnitParamReadingReplyData() = default;
    ~UnitParamReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<UnitParamReadingReplyData>& table);
};

FIELD_TABLE_REPLY_EXTERN(UnitParamReadingReplyData)
