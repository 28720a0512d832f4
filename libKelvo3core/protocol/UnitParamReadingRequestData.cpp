#include "protocol/UnitParamReadingRequestData.h"

void UnitParamReadingRequestData::declareFields(PayloadFieldTable<UnitParamReadingRequestData>& table)
{
    table.integer(&UnitParamReadingRequestData::iUnitId);
}
