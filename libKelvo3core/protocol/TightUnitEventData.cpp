#include "protocol/TightUnitEventData.h"

void TightUnitEventData::declareFields(ReplyFieldTable<TightUnitEventData>& table)
{
    table.id().payloadText();
}
