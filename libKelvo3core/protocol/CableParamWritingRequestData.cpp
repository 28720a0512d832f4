#include "protocol/CableParamWritingRequestData.h"

void CableParamWritingRequestData::declareFields(PayloadFieldTable<CableParamWritingRequestData>& table)
{
    table.integer(&CableParamWritingRequestData::tOrderType)
        .integer(&CableParamWritingRequestData::iUnitId)
        .text(&CableParamWritingRequestData::sData);
}
