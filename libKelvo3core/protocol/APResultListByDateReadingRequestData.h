// APResultListByDateReadingRequestData: the request payload of the read of assembly-process results by date
// range; the unit travels in the integer id and the fields are written in the order they are read.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class APResultListByDateReadingRequestData
    : public TabledRequest<APResultListByDateReadingRequestData, ReadingRequestData> {
public:
    APResultListByDateReadingRequestData();

    static void declareFields(PayloadFieldTable<APResultListByDateReadingRequestData>& table);

    MODEL_ATTRIBUTE(uint32_t, uiFirstDate, UiFirstDate)
    MODEL_ATTRIBUTE(uint32_t, uiSecondDate, UiSecondDate)
    MODEL_ATTRIBUTE(uint32_t, uiFurtherValue, UiFurtherValue)
};
