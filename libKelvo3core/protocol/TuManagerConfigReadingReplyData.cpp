#include "protocol/TuManagerConfigReadingReplyData.h"

void TuManagerConfigReadingReplyData::declareFields(ReplyFieldTable<TuManagerConfigReadingReplyData>& table)
{
    table.payloadText();
}
