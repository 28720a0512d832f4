#include "protocol/UnitParamWritingRequestData.h"

void UnitParamWritingRequestData::declareFields(PayloadFieldTable<UnitParamWritingRequestData>& table)
{
    table.integer(&UnitParamWritingRequestData::tOrderType)
        .integer(&UnitParamWritingRequestData::iUnitId)
        .text(&UnitParamWritingRequestData::sData);
}
