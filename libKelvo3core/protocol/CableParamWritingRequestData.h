// CableParamWritingRequestData: the request payload of a write of the cable parameters of a tool: order type, tool
// number (the integer id) and text.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class CableParamWritingRequestData : public TabledRequest<CableParamWritingRequestData, WritingRequestData> {
public:
    static void declareFields(PayloadFieldTable<CableParamWritingRequestData>& table);
};
