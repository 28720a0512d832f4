#include "protocol/ResultReadingReplyData.h"

void ResultReadingReplyData::declareFields(ReplyFieldTable<ResultReadingReplyData>& table)
{
    table.payloadText();
}
