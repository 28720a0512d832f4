// PeriphConfigWritingRequestData: the request payload of a write of the peripheral configuration: order type and
// configuration text.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class PeriphConfigWritingRequestData : public TabledRequest<PeriphConfigWritingRequestData, WritingRequestData> {
public:
    static void declareFields(PayloadFieldTable<PeriphConfigWritingRequestData>& table);
};
