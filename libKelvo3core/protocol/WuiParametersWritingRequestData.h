// WuiParametersWritingRequestData: the request payload of a write of the web user interface parameters: order type
// and parameter text.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class WuiParametersWritingRequestData : public TabledRequest<WuiParametersWritingRequestData, WritingRequestData> {
public:
    static void declareFields(PayloadFieldTable<WuiParametersWritingRequestData>& table);
};
