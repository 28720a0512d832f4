#include "protocol/AllIOEventStateReadingReplyData.h"

void AllIOEventStateReadingReplyData::declareFields(ReplyFieldTable<AllIOEventStateReadingReplyData>& table)
{
    table.text(&AllIOEventStateReadingReplyData::sEventStates).text(&AllIOEventStateReadingReplyData::sPhysicalStates);
}

FIELD_TABLE_REPLY_INSTANCE(AllIOEventStateReadingReplyData)
