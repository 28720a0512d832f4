// ToolSingleParameterReadingRequestData: the request payload of the read of one parameter of a tool (the tool
// in the integer id). Its decode checks the parameter id and the number of fields and logs a wrong count.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class ToolSingleParameterReadingRequestData
    : public TabledRequest<ToolSingleParameterReadingRequestData, ReadingRequestData> {
public:
    // Largest parameter id a request may carry.
    static constexpr int32_t kLastParameterId = 10059;

    ToolSingleParameterReadingRequestData() { iParameterId = -1; }

    static void declareFields(PayloadFieldTable<ToolSingleParameterReadingRequestData>& table);
    // Exactly the tool and a parameter id up to kLastParameterId; -1 otherwise ("Error number of parameter is
    // incorrect" for an empty payload or a single field).
    int32_t decode(char* text, int32_t length) override;

    MODEL_ATTRIBUTE(int32_t, iParameterId, IParameterId)
};
