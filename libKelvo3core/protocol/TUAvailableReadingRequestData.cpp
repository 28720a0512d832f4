#include "protocol/TUAvailableReadingRequestData.h"

TUAvailableReadingRequestData::TUAvailableReadingRequestData()
{
    iMonitorAction = -1;
}

void TUAvailableReadingRequestData::declareFields(PayloadFieldTable<TUAvailableReadingRequestData>& table)
{
    table.integer(&TUAvailableReadingRequestData::iUnitId)
        .integer(&TUAvailableReadingRequestData::iMonitorAction)
        .atLeast(1);
}
