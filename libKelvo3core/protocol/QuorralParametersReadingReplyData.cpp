#include "protocol/QuorralParametersReadingReplyData.h"

void QuorralParametersReadingReplyData::declareFields(ReplyFieldTable<QuorralParametersReadingReplyData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(QuorralParametersReadingReplyData)
