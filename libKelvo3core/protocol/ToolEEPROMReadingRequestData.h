// ToolEEPROMReadingRequestData: the request payload of the read of a tool's memory: two integers (the first in
// the integer id), written in the order they are read.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class ToolEEPROMReadingRequestData : public TabledRequest<ToolEEPROMReadingRequestData, ReadingRequestData> {
public:
    ToolEEPROMReadingRequestData();

    static void declareFields(PayloadFieldTable<ToolEEPROMReadingRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iSecondValue, ISecondValue)
};
