// NetworkServiceConfigWritingRequestData: the request payload of a write of the network service configuration:
// order type and configuration text.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class NetworkServiceConfigWritingRequestData
    : public TabledRequest<NetworkServiceConfigWritingRequestData, WritingRequestData> {
public:
    static void declareFields(PayloadFieldTable<NetworkServiceConfigWritingRequestData>& table);
};
