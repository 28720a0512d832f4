#include "protocol/GeoLocKravionLastPositionReadingRequestData.h"

GeoLocKravionLastPositionReadingRequestData::GeoLocKravionLastPositionReadingRequestData()
{
    resetToDefault();
    iChannelId = 0;
    iToolId = 0;
    iTUnitId = 0;
}

void GeoLocKravionLastPositionReadingRequestData::declareTable(
    SerializableClassTable<GeoLocKravionLastPositionReadingRequestData>& table)
{
    table.name("GeoLocKravionLastPositionReadingRequestData")
        .attribute(1, "iChannelId", &GeoLocKravionLastPositionReadingRequestData::iChannelId, -1)
        .attribute(2, "iToolId", &GeoLocKravionLastPositionReadingRequestData::iToolId, -1)
        .attribute(3, "iTUnitId", &GeoLocKravionLastPositionReadingRequestData::iTUnitId, -1);
}

SERIALIZABLE_TABLE_INSTANCE(GeoLocKravionLastPositionReadingRequestData)
