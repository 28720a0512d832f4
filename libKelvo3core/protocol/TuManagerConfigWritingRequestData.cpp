#include "protocol/TuManagerConfigWritingRequestData.h"

void TuManagerConfigWritingRequestData::declareFields(PayloadFieldTable<TuManagerConfigWritingRequestData>& table)
{
    table.integer(&TuManagerConfigWritingRequestData::tOrderType).text(&TuManagerConfigWritingRequestData::sData);
}
