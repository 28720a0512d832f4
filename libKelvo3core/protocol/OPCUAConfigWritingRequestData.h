// OPCUAConfigWritingRequestData: the request payload of a write of the OPC UA server configuration: the
// configuration text alone (no order type).
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class OPCUAConfigWritingRequestData : public TabledRequest<OPCUAConfigWritingRequestData, WritingRequestData> {
public:
    static void declareFields(PayloadFieldTable<OPCUAConfigWritingRequestData>& table);
};
