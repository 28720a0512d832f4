// NetworkConfigWritingRequestData: the request payload of a write of the network configuration: order type and
// configuration text.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class NetworkConfigWritingRequestData : public TabledRequest<NetworkConfigWritingRequestData, WritingRequestData> {
public:
    static void declareFields(PayloadFieldTable<NetworkConfigWritingRequestData>& table);
};
