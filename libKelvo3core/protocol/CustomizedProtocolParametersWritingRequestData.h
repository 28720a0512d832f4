// CustomizedProtocolParametersWritingRequestData: the request payload of a write of the parameters of a customised
// protocol: order type, protocol and parameter text.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class CustomizedProtocolParametersWritingRequestData
    : public TabledRequest<CustomizedProtocolParametersWritingRequestData, WritingRequestData> {
public:
    CustomizedProtocolParametersWritingRequestData() { eProtocol = 0; }

    static void declareFields(PayloadFieldTable<CustomizedProtocolParametersWritingRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, eProtocol, EProtocol)
};
