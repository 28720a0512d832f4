#include "protocol/VortelHeadListReadingReplyData.h"

void VortelHeadListReadingReplyData::declareFields(ReplyFieldTable<VortelHeadListReadingReplyData>& table)
{
    table.pairList(&VortelHeadListReadingReplyData::lItems);
}
