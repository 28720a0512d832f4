// ReadingRequestWithoutFields: base of the read requests that carry no field: the frame id alone says what is
// asked. Encodes to an empty payload and accepts any payload.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/ReadingRequestData.h"

class ReadingRequestWithoutFields : public ReadingRequestData {
public:
    int32_t decode(char*, int32_t) override { return 0; }
};
