// GeoLockPositionWritingRequestData: the request payload of a write of a geolocation lock position: order type,
// position number (the integer id) and text.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class GeoLockPositionWritingRequestData : public TabledRequest<GeoLockPositionWritingRequestData, WritingRequestData> {
public:
    static void declareFields(PayloadFieldTable<GeoLockPositionWritingRequestData>& table);
};
