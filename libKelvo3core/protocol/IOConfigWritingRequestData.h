// IOConfigWritingRequestData: the request payload of a write of the IO configuration: order type and configuration
// text, read from a received frame; nothing is sent.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class IOConfigWritingRequestData : public TabledRequest<IOConfigWritingRequestData, WritingRequestData> {
public:
    static void declareFields(PayloadFieldTable<IOConfigWritingRequestData>& table);
    // Made only when a received request frame is decoded: sends an empty payload.
    RhpString encode() const override { return RhpString(); }
};
