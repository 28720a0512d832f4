#include "protocol/AssemblyProcessListReadingReplyData.h"

void AssemblyProcessListReadingReplyData::declareFields(ReplyFieldTable<AssemblyProcessListReadingReplyData>& table)
{
    table.integer(&AssemblyProcessListReadingReplyData::iTUId).numberList(&AssemblyProcessListReadingReplyData::lIds);
}

void AssemblyProcessListReadingReplyData::setIds(const char* commaText)
{
    ReplyFieldText::readNumberList(commaText, lIds);
}

FIELD_TABLE_REPLY_INSTANCE(AssemblyProcessListReadingReplyData)
