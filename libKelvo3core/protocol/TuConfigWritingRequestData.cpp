#include "protocol/TuConfigWritingRequestData.h"

void TuConfigWritingRequestData::declareFields(PayloadFieldTable<TuConfigWritingRequestData>& table)
{
    table.integer(&TuConfigWritingRequestData::tOrderType)
        .integer(&TuConfigWritingRequestData::iUnitId)
        .text(&TuConfigWritingRequestData::sData);
}
