#include "protocol/TUTypesListReadingReplyData.h"

void TUTypesListReadingReplyData::declareFields(ReplyFieldTable<TUTypesListReadingReplyData>& table)
{
    table.numberMap(&TUTypesListReadingReplyData::mTypes);
}
