#include "protocol/APResultListByDateReadingRequestData.h"

APResultListByDateReadingRequestData::APResultListByDateReadingRequestData()
{
    uiFirstDate = 0;
    uiSecondDate = 0;
    uiFurtherValue = 0;
}

void APResultListByDateReadingRequestData::declareFields(PayloadFieldTable<APResultListByDateReadingRequestData>& table)
{
    table.integer(&APResultListByDateReadingRequestData::iUnitId)
        .unsignedValue(&APResultListByDateReadingRequestData::uiFirstDate)
        .unsignedValue(&APResultListByDateReadingRequestData::uiSecondDate)
        .unsignedValue(&APResultListByDateReadingRequestData::uiFurtherValue);
}
