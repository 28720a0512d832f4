#include "protocol/QuorralParametersReadingReplyData.h"

void QuorralParametersReadingReplyData::declareFields(ReplyFieldTable<QuorralParametersReadingReplyData>& table)
{
    table.payloadText();
}
