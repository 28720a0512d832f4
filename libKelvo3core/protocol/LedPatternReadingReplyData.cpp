#include "protocol/LedPatternReadingReplyData.h"

void LedPatternReadingReplyData::declareFields(ReplyFieldTable<LedPatternReadingReplyData>& table)
{
    table.payloadText();
}
