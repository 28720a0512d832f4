// ToolLEDTestCommandRequestData: the command payload that tests a tool's LEDs: the tool (in the integer id) and the
// operation.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class ToolLEDTestCommandRequestData : public TabledRequest<ToolLEDTestCommandRequestData, CommandRequestData> {
public:
    ToolLEDTestCommandRequestData();

    static void declareFields(PayloadFieldTable<ToolLEDTestCommandRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iOperation, IOperation)
};
