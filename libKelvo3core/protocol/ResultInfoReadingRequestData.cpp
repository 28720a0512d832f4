#include "protocol/ResultInfoReadingRequestData.h"

ResultInfoReadingRequestData::ResultInfoReadingRequestData()
{
    iTUId = 0;
}

void ResultInfoReadingRequestData::declareFields(PayloadFieldTable<ResultInfoReadingRequestData>& table)
{
    table.integer(&ResultInfoReadingRequestData::iTUId);
}
