// GeoLocKravionLastPositionReadingReplyData: read reply carrying the last position of a Kravion tag for a channel,
// tool and tightening unit, with an error code; the position is a binary-serialised object.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "base/RhpBinary.h"
#include "protocol/SerializedReplyData.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class GeoLocKravionLastPositionReadingReplyData
    : public SerializableTable<GeoLocKravionLastPositionReadingReplyData, SerializedReplyData> {
public:
    GeoLocKravionLastPositionReadingReplyData()
    {
        resetToDefault();
        iToolId = 0;
        iTUnitId = 0;
    }
    ~GeoLocKravionLastPositionReadingReplyData() override = default;
    SERIALIZABLE_TABLE_COPY(GeoLocKravionLastPositionReadingReplyData)

    static void declareTable(SerializableClassTable<GeoLocKravionLastPositionReadingReplyData>& table);

    // The bytes as held (the setter copies).
    RhpBinary& getABinarySerializedPoint() { return aBinarySerializedPoint; }
    const RhpBinary& getABinarySerializedPoint() const { return aBinarySerializedPoint; }
    void setABinarySerializedPoint(const RhpBinary& value) { aBinarySerializedPoint = value; }
    MODEL_ATTRIBUTE(int32_t, iChannelId, IChannelId)
    MODEL_ATTRIBUTE(int32_t, iToolId, IToolId)
    MODEL_ATTRIBUTE(int32_t, iTUnitId, ITUnitId)
    MODEL_ATTRIBUTE(int32_t, iError, IError)

private:
    RhpBinary aBinarySerializedPoint;
};

SERIALIZABLE_TABLE_EXTERN(GeoLocKravionLastPositionReadingReplyData)
