// ToolTorqueCheckTestCommandRequestData: the command payload of a torque-check test operation on a tool: the tool
// (in the integer id) and the operation.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class ToolTorqueCheckTestCommandRequestData
    : public TabledRequest<ToolTorqueCheckTestCommandRequestData, CommandRequestData> {
public:
    ToolTorqueCheckTestCommandRequestData();

    static void declareFields(PayloadFieldTable<ToolTorqueCheckTestCommandRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iOperation, IOperation)
};
