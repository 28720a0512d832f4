// ResultListByDateReadingRequestData: the request payload of the read of a tightening unit's results by date
// range; the fields are written in the order they are read.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class ResultListByDateReadingRequestData
    : public TabledRequest<ResultListByDateReadingRequestData, ReadingRequestData> {
public:
    ResultListByDateReadingRequestData();

    static void declareFields(PayloadFieldTable<ResultListByDateReadingRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
    MODEL_ATTRIBUTE(uint32_t, uiFirstDate, UiFirstDate)
    MODEL_ATTRIBUTE(uint32_t, uiSecondDate, UiSecondDate)
    MODEL_ATTRIBUTE(uint32_t, uiFurtherValue, UiFurtherValue)
};
