#include "protocol/ResultListByIDReadingRequestData.h"

ResultListByIDReadingRequestData::ResultListByIDReadingRequestData()
{
    iTUId = 0;
    uiFirstResultId = 0;
    uiLastResultId = 0;
}

void ResultListByIDReadingRequestData::declareFields(PayloadFieldTable<ResultListByIDReadingRequestData>& table)
{
    table.integer(&ResultListByIDReadingRequestData::iTUId)
        .unsignedValue(&ResultListByIDReadingRequestData::uiFirstResultId)
        .unsignedValue(&ResultListByIDReadingRequestData::uiLastResultId);
}
