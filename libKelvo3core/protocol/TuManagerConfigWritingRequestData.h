// TuManagerConfigWritingRequestData: the request payload of a write of the tightening-unit manager configuration:
// order type and configuration text.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class TuManagerConfigWritingRequestData : public TabledRequest<TuManagerConfigWritingRequestData, WritingRequestData> {
public:
    static void declareFields(PayloadFieldTable<TuManagerConfigWritingRequestData>& table);
};
