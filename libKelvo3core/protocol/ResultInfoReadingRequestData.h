// ResultInfoReadingRequestData: the request payload of the read of the range of tightening result ids a
// tightening unit holds.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class ResultInfoReadingRequestData : public TabledRequest<ResultInfoReadingRequestData, ReadingRequestData> {
public:
    ResultInfoReadingRequestData();

    static void declareFields(PayloadFieldTable<ResultInfoReadingRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
};
