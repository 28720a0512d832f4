#include "protocol/PsetListReadingRequestData.h"

PsetListReadingRequestData::PsetListReadingRequestData()
{
    iTUId = 0;
}

void PsetListReadingRequestData::declareFields(PayloadFieldTable<PsetListReadingRequestData>& table)
{
    table.integer(&PsetListReadingRequestData::iTUId);
}
