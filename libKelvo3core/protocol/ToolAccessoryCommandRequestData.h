// ToolAccessoryCommandRequestData: the command payload that tests a tool accessory: the tool (in the integer id) and
// the test value.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class ToolAccessoryCommandRequestData : public TabledRequest<ToolAccessoryCommandRequestData, CommandRequestData> {
public:
    ToolAccessoryCommandRequestData();

    static void declareFields(PayloadFieldTable<ToolAccessoryCommandRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iAccessoryTestValue, IAccessoryTestValue)
};
