#include "protocol/PSetReadingRequestData.h"

PSetReadingRequestData::PSetReadingRequestData()
{
    iTUId = 0;
}

void PSetReadingRequestData::declareFields(PayloadFieldTable<PSetReadingRequestData>& table)
{
    table.integer(&PSetReadingRequestData::iTUId)
        .integer(&PSetReadingRequestData::iUnitId)
        .text(&PSetReadingRequestData::sPsetText)
        .atLeast(2);
}
