// CurveListsReadingRequestData: the request payload of the read of a tool's curve lists.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class CurveListsReadingRequestData : public TabledRequest<CurveListsReadingRequestData, ReadingRequestData> {
public:
    CurveListsReadingRequestData();

    static void declareFields(PayloadFieldTable<CurveListsReadingRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
    MODEL_ATTRIBUTE(int32_t, iToolId, IToolId)
};
