#include "protocol/CableParamReadingRequestData.h"

CableParamReadingRequestData::CableParamReadingRequestData()
{
    bCache = false;
}

void CableParamReadingRequestData::declareFields(PayloadFieldTable<CableParamReadingRequestData>& table)
{
    table.integer(&CableParamReadingRequestData::iUnitId)
        .boolWord(&CableParamReadingRequestData::bCache)
        .aboveVersion(1)
        .atLeast(1);
}

void CableParamReadingRequestData::beforeFieldsRead()
{
    bCache = true;
}
