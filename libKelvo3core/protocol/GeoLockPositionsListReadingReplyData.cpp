#include "protocol/GeoLockPositionsListReadingReplyData.h"

void GeoLockPositionsListReadingReplyData::declareFields(ReplyFieldTable<GeoLockPositionsListReadingReplyData>& table)
{
    table.numberList(&GeoLockPositionsListReadingReplyData::lIds);
}

void GeoLockPositionsListReadingReplyData::setIds(const char* commaText)
{
    ReplyFieldText::readNumberList(commaText, lIds);
}

FIELD_TABLE_REPLY_INSTANCE(GeoLockPositionsListReadingReplyData)
