// VwxmlParametersWritingRequestData: the request payload of a write of the VW XML protocol parameters: order type
// and parameter text, read from a received frame; nothing is sent.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class VwxmlParametersWritingRequestData : public TabledRequest<VwxmlParametersWritingRequestData, WritingRequestData> {
public:
    static void declareFields(PayloadFieldTable<VwxmlParametersWritingRequestData>& table);
    // Made only when a received request frame is decoded: sends an empty payload.
    RhpString encode() const override { return RhpString(); }
};
