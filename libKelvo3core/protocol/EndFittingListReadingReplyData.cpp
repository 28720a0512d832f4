#include "protocol/EndFittingListReadingReplyData.h"

void EndFittingListReadingReplyData::declareFields(ReplyFieldTable<EndFittingListReadingReplyData>& table)
{
    table.pairList(&EndFittingListReadingReplyData::lItems);
}
