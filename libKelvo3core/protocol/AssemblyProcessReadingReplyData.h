// AssemblyProcessReadingReplyData: a tightening unit, an assembly process id (integer id) and the assembly
// process (payload text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class AssemblyProcessReadingReplyData : public FieldTableReply<AssemblyProcessReadingReplyData, ReadingReplyData> {
public:
    AssemblyProcessReadingReplyData() { iTUId = 0; }
    ~AssemblyProcessReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<AssemblyProcessReadingReplyData>& table);

    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
};

FIELD_TABLE_REPLY_EXTERN(AssemblyProcessReadingReplyData)
