// ResultListByIDReadingRequestData: the request payload of the read of a tightening unit's results by id
// range.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class ResultListByIDReadingRequestData : public TabledRequest<ResultListByIDReadingRequestData, ReadingRequestData> {
public:
    ResultListByIDReadingRequestData();

    static void declareFields(PayloadFieldTable<ResultListByIDReadingRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
    MODEL_ATTRIBUTE(uint32_t, uiFirstResultId, UiFirstResultId)
    MODEL_ATTRIBUTE(uint32_t, uiLastResultId, UiLastResultId)
};
