#include "protocol/PeriphConfigReadingReplyData.h"

void PeriphConfigReadingReplyData::declareFields(ReplyFieldTable<PeriphConfigReadingReplyData>& table)
{
    table.payloadText();
}
