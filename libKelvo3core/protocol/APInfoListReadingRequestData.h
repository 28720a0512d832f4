// APInfoListReadingRequestData: the request payload of the read of a tightening unit's assembly-process
// information list; the unit travels in the integer id.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class APInfoListReadingRequestData : public TabledRequest<APInfoListReadingRequestData, ReadingRequestData> {
public:
    APInfoListReadingRequestData() = default;

    static void declareFields(PayloadFieldTable<APInfoListReadingRequestData>& table);
};
