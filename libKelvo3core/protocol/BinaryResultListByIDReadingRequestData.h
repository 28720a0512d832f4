// BinaryResultListByIDReadingRequestData: the request payload of the read of a tightening unit's results by id
// range, answered in binary form.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class BinaryResultListByIDReadingRequestData
    : public TabledRequest<BinaryResultListByIDReadingRequestData, ReadingRequestData> {
public:
    BinaryResultListByIDReadingRequestData();

    static void declareFields(PayloadFieldTable<BinaryResultListByIDReadingRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
    MODEL_ATTRIBUTE(uint32_t, uiFirstResultId, UiFirstResultId)
    MODEL_ATTRIBUTE(uint32_t, uiLastResultId, UiLastResultId)
};
