// ToolLedCommandRequestData: the command payload that sets the LED mode and the five LED states of a tool of a
// tightening unit (the first state drives the blue LED, the third the green one). Its decode logs each refusal.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class ToolLedCommandRequestData : public TabledRequest<ToolLedCommandRequestData, CommandRequestData> {
public:
    ToolLedCommandRequestData();

    static void declareFields(PayloadFieldTable<ToolLedCommandRequestData>& table);
    // Exactly eight fields; each refusal logs one of "Error", "Unknown index <i>", "sumBytesParsed != frameLength"
    // and "Incorrect number of parameters <count>".
    int32_t decode(char* text, int32_t length) override;

    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
    MODEL_ATTRIBUTE(int32_t, iToolId, IToolId)
    MODEL_ATTRIBUTE(int32_t, iLedMode, ILedMode)
    MODEL_ATTRIBUTE(int32_t, iFirstLedStatus, IFirstLedStatus)
    MODEL_ATTRIBUTE(int32_t, iSecondLedStatus, ISecondLedStatus)
    MODEL_ATTRIBUTE(int32_t, iThirdLedStatus, IThirdLedStatus)
    MODEL_ATTRIBUTE(int32_t, iFourthLedStatus, IFourthLedStatus)
    MODEL_ATTRIBUTE(int32_t, iFifthLedStatus, IFifthLedStatus)
};
