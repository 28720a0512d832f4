// WorkingAreaForceInputMacAddressWritingRequestData: the request payload of a write of the forced-input MAC address
// of a working area: the integer id and the MAC address text (no order type).
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class WorkingAreaForceInputMacAddressWritingRequestData
    : public TabledRequest<WorkingAreaForceInputMacAddressWritingRequestData, WritingRequestData> {
public:
    static void declareFields(PayloadFieldTable<WorkingAreaForceInputMacAddressWritingRequestData>& table);
};
