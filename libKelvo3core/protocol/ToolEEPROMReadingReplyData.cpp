#include "protocol/ToolEEPROMReadingReplyData.h"

void ToolEEPROMReadingReplyData::declareFields(ReplyFieldTable<ToolEEPROMReadingReplyData>& table)
{
    table.id().integer(&ToolEEPROMReadingReplyData::iValue).payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(ToolEEPROMReadingReplyData)
