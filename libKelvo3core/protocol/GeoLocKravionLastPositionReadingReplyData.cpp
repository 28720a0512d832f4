#include "protocol/GeoLocKravionLastPositionReadingReplyData.h"

void GeoLocKravionLastPositionReadingReplyData::declareTable(
    SerializableClassTable<GeoLocKravionLastPositionReadingReplyData>& table)
{
    table.name("GeoLocKravionLastPositionReadingReplyData")
        .attribute(1, "iChannelId", &GeoLocKravionLastPositionReadingReplyData::iChannelId, -1)
        .attribute(2, "iToolId", &GeoLocKravionLastPositionReadingReplyData::iToolId, -1)
        .attribute(3, "iTUnitId", &GeoLocKravionLastPositionReadingReplyData::iTUnitId, -1)
        .attribute(4, "iError", &GeoLocKravionLastPositionReadingReplyData::iError, -1)
        .attribute(5, "aBinarySerializedPoint", &GeoLocKravionLastPositionReadingReplyData::aBinarySerializedPoint,
                   RhpBinary());
}

SERIALIZABLE_TABLE_INSTANCE(GeoLocKravionLastPositionReadingReplyData)
