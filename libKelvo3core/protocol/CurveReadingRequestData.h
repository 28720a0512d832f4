// CurveReadingRequestData: the request payload of the read of one curve by its GUID; the tool goes out above
// protocol version 1.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class CurveReadingRequestData : public TabledRequest<CurveReadingRequestData, ReadingRequestData> {
public:
    CurveReadingRequestData();

    static void declareFields(PayloadFieldTable<CurveReadingRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
    MODEL_ATTRIBUTE(RhpString, sCurveGuid, SCurveGuid)
    MODEL_ATTRIBUTE(int32_t, iToolId, IToolId)
};
