#include "protocol/LocatingSystemConfigReadingReplyData.h"

void LocatingSystemConfigReadingReplyData::declareFields(ReplyFieldTable<LocatingSystemConfigReadingReplyData>& table)
{
    table.payloadText();
}
