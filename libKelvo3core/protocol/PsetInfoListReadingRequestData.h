// PsetInfoListReadingRequestData: the request payload of the read of a tightening unit's PSet information
// list; the unit travels in the integer id.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class PsetInfoListReadingRequestData : public TabledRequest<PsetInfoListReadingRequestData, ReadingRequestData> {
public:
    PsetInfoListReadingRequestData() = default;

    static void declareFields(PayloadFieldTable<PsetInfoListReadingRequestData>& table);
};
