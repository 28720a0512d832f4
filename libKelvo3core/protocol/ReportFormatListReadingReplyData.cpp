#include "protocol/ReportFormatListReadingReplyData.h"

void ReportFormatListReadingReplyData::declareFields(ReplyFieldTable<ReportFormatListReadingReplyData>& table)
{
    table.numberList(&ReportFormatListReadingReplyData::lIds);
}

void ReportFormatListReadingReplyData::setIds(const char* commaText)
{
    ReplyFieldText::readNumberList(commaText, lIds);
}

FIELD_TABLE_REPLY_INSTANCE(ReportFormatListReadingReplyData)
