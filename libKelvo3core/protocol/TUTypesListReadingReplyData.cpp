#include "protocol/TUTypesListReadingReplyData.h"

void TUTypesListReadingReplyData::declareFields(ReplyFieldTable<TUTypesListReadingReplyData>& table)
{
    table.numberMap(&TUTypesListReadingReplyData::mTypes);
}

FIELD_TABLE_REPLY_INSTANCE(TUTypesListReadingReplyData)
