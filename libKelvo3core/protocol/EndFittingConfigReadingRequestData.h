// EndFittingConfigReadingRequestData: the request payload of the read of one end fitting's configuration by
// its GUID (the integer id is not sent).
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class EndFittingConfigReadingRequestData
    : public TabledRequest<EndFittingConfigReadingRequestData, ReadingRequestData> {
public:
    EndFittingConfigReadingRequestData() = default;

    static void declareFields(PayloadFieldTable<EndFittingConfigReadingRequestData>& table);

    MODEL_ATTRIBUTE(RhpString, sEndFittingGuid, SEndFittingGuid)
};
