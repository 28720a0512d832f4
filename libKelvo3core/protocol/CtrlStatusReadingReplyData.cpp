#include "protocol/CtrlStatusReadingReplyData.h"

void CtrlStatusReadingReplyData::declareFields(ReplyFieldTable<CtrlStatusReadingReplyData>& table)
{
    (void)table;
}

FIELD_TABLE_REPLY_INSTANCE(CtrlStatusReadingReplyData)
