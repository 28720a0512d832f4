// OmBrelParametersWritingRequestData: the request payload of a write of the OmBrel parameters: order type and
// parameter text.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class OmBrelParametersWritingRequestData
    : public TabledRequest<OmBrelParametersWritingRequestData, WritingRequestData> {
public:
    static void declareFields(PayloadFieldTable<OmBrelParametersWritingRequestData>& table);
};
