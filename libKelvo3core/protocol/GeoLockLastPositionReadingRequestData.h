// GeoLockLastPositionReadingRequestData: the request payload of the read of the last geo-lock position: two
// integers.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class GeoLockLastPositionReadingRequestData
    : public TabledRequest<GeoLockLastPositionReadingRequestData, ReadingRequestData> {
public:
    GeoLockLastPositionReadingRequestData();

    static void declareFields(PayloadFieldTable<GeoLockLastPositionReadingRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iFirstValue, IFirstValue)
    MODEL_ATTRIBUTE(int32_t, iSecondValue, ISecondValue)
};
