// KelvonetParametersWritingRequestData: the request payload of a write of the Kelvonet parameters: order type and
// parameter text.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class KelvonetParametersWritingRequestData
    : public TabledRequest<KelvonetParametersWritingRequestData, WritingRequestData> {
public:
    static void declareFields(PayloadFieldTable<KelvonetParametersWritingRequestData>& table);
};
