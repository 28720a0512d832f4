#include "protocol/PeriphConfigWritingRequestData.h"

void PeriphConfigWritingRequestData::declareFields(PayloadFieldTable<PeriphConfigWritingRequestData>& table)
{
    table.integer(&PeriphConfigWritingRequestData::tOrderType).text(&PeriphConfigWritingRequestData::sData);
}
