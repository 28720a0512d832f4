// PSetReadingRequestData: the request payload of the read of one PSet (the integer id) of a tightening unit
// with its identifying text.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class PSetReadingRequestData : public TabledRequest<PSetReadingRequestData, ReadingRequestData> {
public:
    PSetReadingRequestData();

    static void declareFields(PayloadFieldTable<PSetReadingRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
    MODEL_ATTRIBUTE(RhpString, sPsetText, SPsetText)
};
