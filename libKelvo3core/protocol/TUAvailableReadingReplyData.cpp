#include "protocol/TUAvailableReadingReplyData.h"

void TUAvailableReadingReplyData::declareFields(ReplyFieldTable<TUAvailableReadingReplyData>& table)
{
    table.id().flag(&TUAvailableReadingReplyData::bAvailable).required(1);
}

FIELD_TABLE_REPLY_INSTANCE(TUAvailableReadingReplyData)
