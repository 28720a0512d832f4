// GeoLockPositionReadingRequestData: the request payload of the read of one geo-lock position (the integer id)
// with its identifying text.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class GeoLockPositionReadingRequestData : public TabledRequest<GeoLockPositionReadingRequestData, ReadingRequestData> {
public:
    GeoLockPositionReadingRequestData() = default;

    static void declareFields(PayloadFieldTable<GeoLockPositionReadingRequestData>& table);

    MODEL_ATTRIBUTE(RhpString, sPositionText, SPositionText)
};
