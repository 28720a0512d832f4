// ToolStatusReadingRequestData: the request payload of the read of a tool's status; the tool travels in the
// integer id.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class ToolStatusReadingRequestData : public TabledRequest<ToolStatusReadingRequestData, ReadingRequestData> {
public:
    ToolStatusReadingRequestData() = default;

    static void declareFields(PayloadFieldTable<ToolStatusReadingRequestData>& table);
};
