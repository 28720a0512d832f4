#include "protocol/ToolSingleParameterReadingReplyData.h"

void ToolSingleParameterReadingReplyData::declareFields(ReplyFieldTable<ToolSingleParameterReadingReplyData>& table)
{
    table.id().deviceParameterId(&ToolSingleParameterReadingReplyData::iParameterId).payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(ToolSingleParameterReadingReplyData)
