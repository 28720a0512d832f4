#include "protocol/IOEventStateReadingReplyData.h"

void IOEventStateReadingReplyData::declareFields(ReplyFieldTable<IOEventStateReadingReplyData>& table)
{
    table.inputDirection(&IOEventStateReadingReplyData::bInput)
        .integer(&IOEventStateReadingReplyData::iEvent)
        .integer(&IOEventStateReadingReplyData::iTUId)
        .integer(&IOEventStateReadingReplyData::iSpindleId)
        .flag(&IOEventStateReadingReplyData::bState);
}

FIELD_TABLE_REPLY_INSTANCE(IOEventStateReadingReplyData)
