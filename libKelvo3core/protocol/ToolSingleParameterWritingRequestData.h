// ToolSingleParameterWritingRequestData: the request payload of a write of one parameter of a tool: order type,
// tool number (the integer id), parameter id (up to the last device parameter id, negative ones pass) and value
// text. Its decode records a refused parameter id, an extra field and a short payload.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/LoggedTabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class ToolSingleParameterWritingRequestData
    : public LoggedTabledRequest<ToolSingleParameterWritingRequestData, WritingRequestData> {
public:
    static constexpr const char* kSourceFile = "ToolSingleParameterWritingRequestData.cpp";
    static constexpr const char* kDecodeMethod = "ToolSingleParameterWritingRequestData::decode";

    ToolSingleParameterWritingRequestData() { iParameterId = -1; }

    static void declareFields(PayloadFieldTable<ToolSingleParameterWritingRequestData>& table);

    MODEL_ATTRIBUTE(RhpString, sParameterValue, SParameterValue)
    MODEL_ATTRIBUTE(int32_t, iParameterId, IParameterId)
    // The last parameter id a device knows.
    static constexpr int32_t kLastParameterId = 10059;

protected:
    bool checkField(int32_t index, const char* field) override;
};
