// ReportFormatRemoveAllRequestData: the request payload of the removal of every report format: no field; built
// with the removal order type, which stays off the wire. It sends an empty payload and accepts any payload.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/WritingRequestData.h"

#include <cstdint>

class ReportFormatRemoveAllRequestData : public WritingRequestData {
public:
    ReportFormatRemoveAllRequestData() : WritingRequestData(kRemoveOrder) {}

    int32_t decode(char*, int32_t) override { return 0; }
};
