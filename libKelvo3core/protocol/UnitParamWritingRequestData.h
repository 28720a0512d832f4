// UnitParamWritingRequestData: the request payload of a write of the parameters of a tightening unit: order type,
// unit number (the integer id) and text.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class UnitParamWritingRequestData : public TabledRequest<UnitParamWritingRequestData, WritingRequestData> {
public:
    static void declareFields(PayloadFieldTable<UnitParamWritingRequestData>& table);
};
