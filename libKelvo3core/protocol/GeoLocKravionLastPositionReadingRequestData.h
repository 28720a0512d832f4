// GeoLocKravionLastPositionReadingRequestData: the request payload of the read of the last position of a tagged
// tool (channel, tool, tightening unit); travels as its binary serialised form. A new request holds 0 in its
// three attributes, a reset one -1.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/SerializedRequest.h"

#include <cstdint>

class GeoLocKravionLastPositionReadingRequestData
    : public SerializedRequest<GeoLocKravionLastPositionReadingRequestData, ReadingRequestData> {
public:
    GeoLocKravionLastPositionReadingRequestData();

    static void declareTable(SerializableClassTable<GeoLocKravionLastPositionReadingRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iChannelId, IChannelId)
    MODEL_ATTRIBUTE(int32_t, iToolId, IToolId)
    MODEL_ATTRIBUTE(int32_t, iTUnitId, ITUnitId)
};

SERIALIZABLE_TABLE_EXTERN(GeoLocKravionLastPositionReadingRequestData)
