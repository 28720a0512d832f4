// QuorralParametersWritingRequestData: the request payload of a write of the Quorral protocol parameters: order
// type and parameter text.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class QuorralParametersWritingRequestData
    : public TabledRequest<QuorralParametersWritingRequestData, WritingRequestData> {
public:
    static void declareFields(PayloadFieldTable<QuorralParametersWritingRequestData>& table);
};
