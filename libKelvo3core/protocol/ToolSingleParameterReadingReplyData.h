// ToolSingleParameterReadingReplyData: one parameter of a tool: the tool (integer id), the parameter id and the
// value (payload text). A parameter id above the last one is refused.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class ToolSingleParameterReadingReplyData
    : public FieldTableReply<ToolSingleParameterReadingReplyData, ReadingReplyData> {
public:
    ToolSingleParameterReadingReplyData() { iParameterId = -1; }
    ~ToolSingleParameterReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<ToolSingleParameterReadingReplyData>& table);

    MODEL_ATTRIBUTE(int32_t, iParameterId, IParameterId)
};

FIELD_TABLE_REPLY_EXTERN(ToolSingleParameterReadingReplyData)
