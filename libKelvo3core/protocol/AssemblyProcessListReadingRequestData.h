// AssemblyProcessListReadingRequestData: the request payload of the read of a tightening unit's
// assembly-process list.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class AssemblyProcessListReadingRequestData
    : public TabledRequest<AssemblyProcessListReadingRequestData, ReadingRequestData> {
public:
    AssemblyProcessListReadingRequestData();

    static void declareFields(PayloadFieldTable<AssemblyProcessListReadingRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
};
