// AssemblyProcessWritingRequestData: the request payload of a write of an assembly process of a tightening unit:
// order type, unit number, program number (the integer id) and its text.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class AssemblyProcessWritingRequestData : public TabledRequest<AssemblyProcessWritingRequestData, WritingRequestData> {
public:
    AssemblyProcessWritingRequestData() { iTUId = 0; }

    static void declareFields(PayloadFieldTable<AssemblyProcessWritingRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
};
