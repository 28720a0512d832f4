/*
 * Declares the event's one field through a row helper that accepts zero or one.
 */
#include "protocol/WriteTokenEventData.h"

#include "protocol/EventFieldRows.h"

void WriteTokenEventData::declareFields(ReplyFieldTable<WriteTokenEventData>& table)
{
    typedef EventFieldRows<WriteTokenEventData> Rows;
    table.row(Rows::zeroOrOne(&WriteTokenEventData::bWriteToken));
}

FIELD_TABLE_REPLY_INSTANCE(WriteTokenEventData)
