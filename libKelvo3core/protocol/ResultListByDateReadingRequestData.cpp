#include "protocol/ResultListByDateReadingRequestData.h"

ResultListByDateReadingRequestData::ResultListByDateReadingRequestData()
{
    iTUId = 0;
    uiFirstDate = 0;
    uiSecondDate = 0;
    uiFurtherValue = 0;
}

void ResultListByDateReadingRequestData::declareFields(PayloadFieldTable<ResultListByDateReadingRequestData>& table)
{
    table.integer(&ResultListByDateReadingRequestData::iTUId)
        .unsignedValue(&ResultListByDateReadingRequestData::uiFirstDate)
        .unsignedValue(&ResultListByDateReadingRequestData::uiSecondDate)
        .unsignedValue(&ResultListByDateReadingRequestData::uiFurtherValue);
}
