// ReadingRequestData: base of the read requests (request type 1); adds no field.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/Kelvo3RequestData.h"

class ReadingRequestData : public Kelvo3RequestData {
public:
    int32_t getRequestType() const override { return kReading; }
};
