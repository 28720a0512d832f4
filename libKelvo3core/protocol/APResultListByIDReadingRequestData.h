// APResultListByIDReadingRequestData: the request payload of the read of assembly-process results by id range;
// the unit travels in the integer id.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class APResultListByIDReadingRequestData
    : public TabledRequest<APResultListByIDReadingRequestData, ReadingRequestData> {
public:
    APResultListByIDReadingRequestData();

    static void declareFields(PayloadFieldTable<APResultListByIDReadingRequestData>& table);

    MODEL_ATTRIBUTE(uint32_t, uiFirstResultId, UiFirstResultId)
    MODEL_ATTRIBUTE(uint32_t, uiLastResultId, UiLastResultId)
};
