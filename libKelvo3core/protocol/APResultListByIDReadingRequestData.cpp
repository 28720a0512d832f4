#include "protocol/APResultListByIDReadingRequestData.h"

APResultListByIDReadingRequestData::APResultListByIDReadingRequestData()
{
    uiFirstResultId = 0;
    uiLastResultId = 0;
}

void APResultListByIDReadingRequestData::declareFields(PayloadFieldTable<APResultListByIDReadingRequestData>& table)
{
    table.integer(&APResultListByIDReadingRequestData::iUnitId)
        .unsignedValue(&APResultListByIDReadingRequestData::uiFirstResultId)
        .unsignedValue(&APResultListByIDReadingRequestData::uiLastResultId);
}
