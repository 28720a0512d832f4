// ToolDoTorqueCheckCommandRequestData: the command payload that runs a torque check on a tool (the tool in the
// integer id).
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class ToolDoTorqueCheckCommandRequestData
    : public TabledRequest<ToolDoTorqueCheckCommandRequestData, CommandRequestData> {
public:
    ToolDoTorqueCheckCommandRequestData() = default;

    static void declareFields(PayloadFieldTable<ToolDoTorqueCheckCommandRequestData>& table);
};
