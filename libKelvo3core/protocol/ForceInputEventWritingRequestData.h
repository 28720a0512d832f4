// ForceInputEventWritingRequestData: the request payload of the forcing of an input event: tightening unit, tool,
// input event and the state to force ("1" or "0", true only for 1), no order type. Its decode records an extra
// field and a short payload.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/LoggedTabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class ForceInputEventWritingRequestData
    : public LoggedTabledRequest<ForceInputEventWritingRequestData, WritingRequestData> {
public:
    static constexpr const char* kSourceFile = "ForceInputEventWritingRequestData.cpp";
    static constexpr const char* kDecodeMethod = "ForceInputEventWritingRequestData::decode";

    ForceInputEventWritingRequestData()
    {
        iTUId = 0;
        iToolId = 0;
        eInputEvent = 0;
        bState = false;
    }

    static void declareFields(PayloadFieldTable<ForceInputEventWritingRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
    MODEL_ATTRIBUTE(int32_t, iToolId, IToolId)
    MODEL_ATTRIBUTE(int32_t, eInputEvent, EInputEvent)
    MODEL_ATTRIBUTE(bool, bState, BState)
};
