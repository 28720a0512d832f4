#include "protocol/SpindleParamReadingRequestData.h"

SpindleParamReadingRequestData::SpindleParamReadingRequestData()
{
    bCache = false;
}

void SpindleParamReadingRequestData::declareFields(PayloadFieldTable<SpindleParamReadingRequestData>& table)
{
    table.integer(&SpindleParamReadingRequestData::iUnitId)
        .boolWord(&SpindleParamReadingRequestData::bCache)
        .aboveVersion(1)
        .atLeast(1);
}

void SpindleParamReadingRequestData::beforeFieldsRead()
{
    bCache = true;
}
