// ToolFanCommandRequestData: the command payload that starts (true) or stops (false) a tool's fan.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class ToolFanCommandRequestData : public TabledRequest<ToolFanCommandRequestData, CommandRequestData> {
public:
    ToolFanCommandRequestData();

    static void declareFields(PayloadFieldTable<ToolFanCommandRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iToolId, IToolId)
    MODEL_ATTRIBUTE(bool, bStart, BStart)
};
