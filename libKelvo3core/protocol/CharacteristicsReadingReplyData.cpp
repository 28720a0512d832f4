#include "protocol/CharacteristicsReadingReplyData.h"

void CharacteristicsReadingReplyData::declareFields(ReplyFieldTable<CharacteristicsReadingReplyData>& table)
{
    table.payloadText();
}
