#include "protocol/TuListReadingReplyData.h"

void TuListReadingReplyData::declareFields(ReplyFieldTable<TuListReadingReplyData>& table)
{
    table.numberList(&TuListReadingReplyData::lIds);
}

void TuListReadingReplyData::setIds(const char* commaText)
{
    ReplyFieldText::readNumberList(commaText, lIds);
}

FIELD_TABLE_REPLY_INSTANCE(TuListReadingReplyData)
