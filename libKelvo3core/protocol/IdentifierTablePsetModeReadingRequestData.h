// IdentifierTablePsetModeReadingRequestData: the request payload of the read of a tightening unit's identifier
// table in PSet mode.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class IdentifierTablePsetModeReadingRequestData
    : public TabledRequest<IdentifierTablePsetModeReadingRequestData, ReadingRequestData> {
public:
    IdentifierTablePsetModeReadingRequestData();

    static void declareFields(PayloadFieldTable<IdentifierTablePsetModeReadingRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
};
