#include "protocol/GeoLockPositionWritingRequestData.h"

void GeoLockPositionWritingRequestData::declareFields(PayloadFieldTable<GeoLockPositionWritingRequestData>& table)
{
    table.integer(&GeoLockPositionWritingRequestData::tOrderType)
        .integer(&GeoLockPositionWritingRequestData::iUnitId)
        .text(&GeoLockPositionWritingRequestData::sData);
}
