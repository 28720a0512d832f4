// ToolReconnectRequestData: the command payload that reconnects a tool (the tool in the integer id). Its decode logs
// a second field and an empty payload.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class ToolReconnectRequestData : public TabledRequest<ToolReconnectRequestData, CommandRequestData> {
public:
    ToolReconnectRequestData() = default;

    static void declareFields(PayloadFieldTable<ToolReconnectRequestData>& table);
    // Exactly one field; -1 otherwise ("Unknown parameter 1" for a second field, "Error number of parameter is
    // incorrect" for an empty payload of length 0).
    int32_t decode(char* text, int32_t length) override;
};
