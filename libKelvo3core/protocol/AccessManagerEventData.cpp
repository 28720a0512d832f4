#include "protocol/AccessManagerEventData.h"

void AccessManagerEventData::declareFields(ReplyFieldTable<AccessManagerEventData>& table)
{
    table.payloadText();
}
