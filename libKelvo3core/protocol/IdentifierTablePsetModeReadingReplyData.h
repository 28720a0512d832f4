// IdentifierTablePsetModeReadingReplyData: a tightening unit and its identifier table (optional on the wire).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class IdentifierTablePsetModeReadingReplyData
    : public FieldTableReply<IdentifierTablePsetModeReadingReplyData, ReadingReplyData> {
public:
    IdentifierTablePsetModeReadingReplyData() { iTUId = 0; }
    ~IdentifierTablePsetModeReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<IdentifierTablePsetModeReadingReplyData>& table);

    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
    MODEL_ATTRIBUTE(RhpString, sTable, STable)
};

FIELD_TABLE_REPLY_EXTERN(IdentifierTablePsetModeReadingReplyData)
