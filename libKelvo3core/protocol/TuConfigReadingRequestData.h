// TuConfigReadingRequestData: the request payload of the read of one tightening unit's configuration; the unit
// travels in the integer id.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class TuConfigReadingRequestData : public TabledRequest<TuConfigReadingRequestData, ReadingRequestData> {
public:
    TuConfigReadingRequestData() = default;

    static void declareFields(PayloadFieldTable<TuConfigReadingRequestData>& table);
};
