#include "protocol/AccessManagerReadingReplyData.h"

void AccessManagerReadingReplyData::declareFields(ReplyFieldTable<AccessManagerReadingReplyData>& table)
{
    table.payloadText();
}
