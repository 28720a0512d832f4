#include "protocol/PsetListReadingReplyData.h"

void PsetListReadingReplyData::declareFields(ReplyFieldTable<PsetListReadingReplyData>& table)
{
    table.integer(&PsetListReadingReplyData::iTUId).numberList(&PsetListReadingReplyData::lIds);
}

void PsetListReadingReplyData::setIds(const char* commaText)
{
    ReplyFieldText::readNumberList(commaText, lIds);
}

FIELD_TABLE_REPLY_INSTANCE(PsetListReadingReplyData)
