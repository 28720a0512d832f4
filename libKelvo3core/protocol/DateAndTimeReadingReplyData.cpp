#include "protocol/DateAndTimeReadingReplyData.h"

void DateAndTimeReadingReplyData::declareFields(ReplyFieldTable<DateAndTimeReadingReplyData>& table)
{
    table.unsignedNumber(&DateAndTimeReadingReplyData::uiDateAndTime);
}
