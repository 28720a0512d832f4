/*
 * Maps the reply's payload to one list of text and number pairs.
 */
#include "protocol/VortelHeadListReadingReplyData.h"

void VortelHeadListReadingReplyData::declareFields(ReplyFieldTable<VortelHeadListReadingReplyData>& table)
{
    table.pairList(&VortelHeadListReadingReplyData::lItems);
}

FIELD_TABLE_REPLY_INSTANCE(VortelHeadListReadingReplyData)
