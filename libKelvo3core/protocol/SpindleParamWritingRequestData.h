// SpindleParamWritingRequestData: the request payload of a write of the parameters of a spindle: order type,
// spindle number (the integer id) and text.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class SpindleParamWritingRequestData : public TabledRequest<SpindleParamWritingRequestData, WritingRequestData> {
public:
    static void declareFields(PayloadFieldTable<SpindleParamWritingRequestData>& table);
};
