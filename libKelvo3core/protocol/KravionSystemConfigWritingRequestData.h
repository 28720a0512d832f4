// KravionSystemConfigWritingRequestData: the request payload of a write of the Kravion positioning system
// configuration: order type and configuration text.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class KravionSystemConfigWritingRequestData
    : public TabledRequest<KravionSystemConfigWritingRequestData, WritingRequestData> {
public:
    static void declareFields(PayloadFieldTable<KravionSystemConfigWritingRequestData>& table);
};
