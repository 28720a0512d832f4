#include "protocol/IOConfigReadingReplyData.h"

void IOConfigReadingReplyData::declareFields(ReplyFieldTable<IOConfigReadingReplyData>& table)
{
    table.payloadText();
}
