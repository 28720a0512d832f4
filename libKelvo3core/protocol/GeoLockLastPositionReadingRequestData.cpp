#include "protocol/GeoLockLastPositionReadingRequestData.h"

GeoLockLastPositionReadingRequestData::GeoLockLastPositionReadingRequestData()
{
    iFirstValue = 0;
    iSecondValue = 0;
}

void GeoLockLastPositionReadingRequestData::declareFields(
    PayloadFieldTable<GeoLockLastPositionReadingRequestData>& table)
{
    table.integer(&GeoLockLastPositionReadingRequestData::iFirstValue)
        .integer(&GeoLockLastPositionReadingRequestData::iSecondValue);
}
