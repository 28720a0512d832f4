// RequestReplyData: base of the command replies, the payloads that carry data belonging to one command.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/Kelvo3FrameData.h"

#include <cstdint>

class RequestReplyData : public Kelvo3FrameData {
public:
    RequestReplyData() = default;
    ~RequestReplyData() override = default;

    // 2: command.
    virtual int32_t getMessageType() const { return 2; }
};
