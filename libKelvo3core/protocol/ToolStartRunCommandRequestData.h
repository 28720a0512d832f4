// ToolStartRunCommandRequestData: the command payload that runs a tool's motor: the tool (in the integer id) and two
// run values, and from protocol version 3 on a fourth run value, the run real value and the run flag. Decoding
// accepts three to six fields.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class ToolStartRunCommandRequestData : public TabledRequest<ToolStartRunCommandRequestData, CommandRequestData> {
public:
    ToolStartRunCommandRequestData();

    static void declareFields(PayloadFieldTable<ToolStartRunCommandRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iSecondRunValue, ISecondRunValue)
    MODEL_ATTRIBUTE(int32_t, iThirdRunValue, IThirdRunValue)
    MODEL_ATTRIBUTE(int32_t, iFourthRunValue, IFourthRunValue)
    MODEL_ATTRIBUTE(double, rRunValue, RRunValue)
    MODEL_ATTRIBUTE(int32_t, iRunFlag, IRunFlag)
};
