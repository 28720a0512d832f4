// OpenProtocolConfigWriting: the request payload of a write of the Open Protocol configuration: order type and
// configuration text.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class OpenProtocolConfigWriting : public TabledRequest<OpenProtocolConfigWriting, WritingRequestData> {
public:
    static void declareFields(PayloadFieldTable<OpenProtocolConfigWriting>& table);
};
