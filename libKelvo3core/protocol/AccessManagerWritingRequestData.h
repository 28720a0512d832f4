// AccessManagerWritingRequestData: the request payload of a write of the access-manager configuration: order type
// and configuration text.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class AccessManagerWritingRequestData : public TabledRequest<AccessManagerWritingRequestData, WritingRequestData> {
public:
    static void declareFields(PayloadFieldTable<AccessManagerWritingRequestData>& table);
};
