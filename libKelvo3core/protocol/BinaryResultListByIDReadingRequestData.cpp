#include "protocol/BinaryResultListByIDReadingRequestData.h"

BinaryResultListByIDReadingRequestData::BinaryResultListByIDReadingRequestData()
{
    iTUId = 0;
    uiFirstResultId = 0;
    uiLastResultId = 0;
}

void BinaryResultListByIDReadingRequestData::declareFields(
    PayloadFieldTable<BinaryResultListByIDReadingRequestData>& table)
{
    table.integer(&BinaryResultListByIDReadingRequestData::iTUId)
        .unsignedValue(&BinaryResultListByIDReadingRequestData::uiFirstResultId)
        .unsignedValue(&BinaryResultListByIDReadingRequestData::uiLastResultId);
}
