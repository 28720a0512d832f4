// UnitParamReadingRequestData: the request payload of the read of one tightening unit's parameters; the unit
// travels in the integer id.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class UnitParamReadingRequestData : public TabledRequest<UnitParamReadingRequestData, ReadingRequestData> {
public:
    UnitParamReadingRequestData() = default;

    static void declareFields(PayloadFieldTable<UnitParamReadingRequestData>& table);
};
