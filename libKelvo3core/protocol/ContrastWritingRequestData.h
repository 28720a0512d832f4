// ContrastWritingRequestData: the request payload of a write of a contrast value. It has no wire form: it sends
// an empty payload and refuses every payload it is given.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class ContrastWritingRequestData : public WritingRequestData {
public:
    ContrastWritingRequestData() { iContrast = 0; }

    int32_t decode(char*, int32_t) override { return -1; }

    MODEL_ATTRIBUTE(int32_t, iContrast, IContrast)
};
