#include "protocol/CharacteristicsReadingReplyData.h"

void CharacteristicsReadingReplyData::declareFields(ReplyFieldTable<CharacteristicsReadingReplyData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(CharacteristicsReadingReplyData)
