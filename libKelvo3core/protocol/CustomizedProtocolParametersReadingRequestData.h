// CustomizedProtocolParametersReadingRequestData: the request payload of the read of one customised protocol's
// parameters.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class CustomizedProtocolParametersReadingRequestData
    : public TabledRequest<CustomizedProtocolParametersReadingRequestData, ReadingRequestData> {
public:
    CustomizedProtocolParametersReadingRequestData();

    static void declareFields(PayloadFieldTable<CustomizedProtocolParametersReadingRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iCustomizedProtocol, ICustomizedProtocol)
};
