// PSetReadingReplyData: a tightening unit id, a PSet id (integer id) and the PSet in markup text
// form (payload text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class PSetReadingReplyData : public FieldTableReply<PSetReadingReplyData, ReadingReplyData> {
public:
    PSetReadingReplyData() { iTUId = 0; }
    ~PSetReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<PSetReadingReplyData>& table);

    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
};

FIELD_TABLE_REPLY_EXTERN(PSetReadingReplyData)
