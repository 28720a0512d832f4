// LocatingSystemConfigWritingRequestData: the request payload of a write of the locating-system configuration:
// order type and configuration text.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class LocatingSystemConfigWritingRequestData
    : public TabledRequest<LocatingSystemConfigWritingRequestData, WritingRequestData> {
public:
    static void declareFields(PayloadFieldTable<LocatingSystemConfigWritingRequestData>& table);
};
