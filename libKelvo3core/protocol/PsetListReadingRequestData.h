// PsetListReadingRequestData: the request payload of the read of a tightening unit's PSet list.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class PsetListReadingRequestData : public TabledRequest<PsetListReadingRequestData, ReadingRequestData> {
public:
    PsetListReadingRequestData();

    static void declareFields(PayloadFieldTable<PsetListReadingRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
};
