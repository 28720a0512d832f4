// AssemblyProcessExecuteActionRequest: the command payload that applies an action to the assembly process of a unit:
// the unit (in the integer id), the action and a third value, 1 unless set otherwise.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class AssemblyProcessExecuteActionRequest
    : public TabledRequest<AssemblyProcessExecuteActionRequest, CommandRequestData> {
public:
    AssemblyProcessExecuteActionRequest();

    static void declareFields(PayloadFieldTable<AssemblyProcessExecuteActionRequest>& table);

    MODEL_ATTRIBUTE(int32_t, iAction, IAction)
    MODEL_ATTRIBUTE(int32_t, iThirdValue, IThirdValue)
};
