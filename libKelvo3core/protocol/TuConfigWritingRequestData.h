// TuConfigWritingRequestData: the request payload of a write of the configuration of a tightening unit: order type,
// unit number (the integer id) and text.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class TuConfigWritingRequestData : public TabledRequest<TuConfigWritingRequestData, WritingRequestData> {
public:
    static void declareFields(PayloadFieldTable<TuConfigWritingRequestData>& table);
};
