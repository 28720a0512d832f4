// VortelHeadConfigReadingRequestData: the request payload of the read of one Vortel head's configuration by
// its GUID (the integer id is not sent).
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class VortelHeadConfigReadingRequestData
    : public TabledRequest<VortelHeadConfigReadingRequestData, ReadingRequestData> {
public:
    VortelHeadConfigReadingRequestData() = default;

    static void declareFields(PayloadFieldTable<VortelHeadConfigReadingRequestData>& table);

    MODEL_ATTRIBUTE(RhpString, sHeadGuid, SHeadGuid)
};
