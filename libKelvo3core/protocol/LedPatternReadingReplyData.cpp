#include "protocol/LedPatternReadingReplyData.h"

void LedPatternReadingReplyData::declareFields(ReplyFieldTable<LedPatternReadingReplyData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(LedPatternReadingReplyData)
