#include "protocol/EndFittingListReadingReplyData.h"

void EndFittingListReadingReplyData::declareFields(ReplyFieldTable<EndFittingListReadingReplyData>& table)
{
    table.pairList(&EndFittingListReadingReplyData::lItems);
}

FIELD_TABLE_REPLY_INSTANCE(EndFittingListReadingReplyData)
