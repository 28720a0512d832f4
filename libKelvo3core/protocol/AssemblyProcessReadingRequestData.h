// AssemblyProcessReadingRequestData: the request payload of the read of one assembly process (the integer id);
// its identifying text goes out above protocol version 1.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class AssemblyProcessReadingRequestData : public TabledRequest<AssemblyProcessReadingRequestData, ReadingRequestData> {
public:
    AssemblyProcessReadingRequestData();

    static void declareFields(PayloadFieldTable<AssemblyProcessReadingRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
    MODEL_ATTRIBUTE(RhpString, sAssemblyProcessText, SAssemblyProcessText)
};
