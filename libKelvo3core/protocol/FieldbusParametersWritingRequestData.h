// FieldbusParametersWritingRequestData: the request payload of a write of the fieldbus parameters: order type and
// parameter text.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class FieldbusParametersWritingRequestData
    : public TabledRequest<FieldbusParametersWritingRequestData, WritingRequestData> {
public:
    static void declareFields(PayloadFieldTable<FieldbusParametersWritingRequestData>& table);
};
