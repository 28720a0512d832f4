// ReadingReplyData: base of every read reply, the payload with which a controller answers a read request.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/Kelvo3FrameData.h"

#include <cstdint>

class ReadingReplyData : public Kelvo3FrameData {
public:
    ReadingReplyData() = default;
    ~ReadingReplyData() override = default;

    // 1: reading (0 writing, 2 command).
    virtual int32_t getMessageType() const { return 1; }
};
