#include "protocol/GeoLockPositionReadingRequestData.h"

void GeoLockPositionReadingRequestData::declareFields(PayloadFieldTable<GeoLockPositionReadingRequestData>& table)
{
    table.integer(&GeoLockPositionReadingRequestData::iUnitId)
        .text(&GeoLockPositionReadingRequestData::sPositionText)
        .atLeast(1);
}
