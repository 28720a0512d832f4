#include "protocol/BinaryInfoReadingReplyData.h"

void BinaryInfoReadingReplyData::declareFields(ReplyFieldTable<BinaryInfoReadingReplyData>& table)
{
    table.payloadText();
}
