#include "protocol/IOStateReadingReplyData.h"

void IOStateReadingReplyData::declareFields(ReplyFieldTable<IOStateReadingReplyData>& table)
{
    table.inputDirection(&IOStateReadingReplyData::bInput)
        .integer(&IOStateReadingReplyData::iIndex)
        .integer(&IOStateReadingReplyData::iSecondValue)
        .integer(&IOStateReadingReplyData::iThirdValue)
        .flag(&IOStateReadingReplyData::bState);
}

FIELD_TABLE_REPLY_INSTANCE(IOStateReadingReplyData)
