#include "protocol/IdentifierDisplayEventData.h"

void IdentifierDisplayEventData::declareFields(ReplyFieldTable<IdentifierDisplayEventData>& table)
{
    table.text(&IdentifierDisplayEventData::sIdentifier).integer(&IdentifierDisplayEventData::iValue).required(1);
}

FIELD_TABLE_REPLY_INSTANCE(IdentifierDisplayEventData)
