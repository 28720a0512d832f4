// APResultInfoReadingRequestData: the request payload of the read of the range of assembly-process result ids;
// the unit travels in the integer id.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class APResultInfoReadingRequestData : public TabledRequest<APResultInfoReadingRequestData, ReadingRequestData> {
public:
    APResultInfoReadingRequestData() = default;

    static void declareFields(PayloadFieldTable<APResultInfoReadingRequestData>& table);
};
