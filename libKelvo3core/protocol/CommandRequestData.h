// CommandRequestData: base of the command requests (request type 2), and the payload of the commands without
// fields: encodes to an empty payload and accepts any payload.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/Kelvo3RequestData.h"

class CommandRequestData : public Kelvo3RequestData {
public:
    int32_t decode(char*, int32_t) override { return 0; }
    int32_t getRequestType() const override { return kCommand; }
};
