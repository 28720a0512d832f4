#include "protocol/DateAndTimeReadingReplyData.h"

void DateAndTimeReadingReplyData::declareFields(ReplyFieldTable<DateAndTimeReadingReplyData>& table)
{
    table.unsignedNumber(&DateAndTimeReadingReplyData::uiDateAndTime);
}

FIELD_TABLE_REPLY_INSTANCE(DateAndTimeReadingReplyData)
