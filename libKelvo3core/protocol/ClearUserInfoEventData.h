// ClearUserInfoEventData: event of frame 60: the operator text is to be cleared. It has no field: any payload,
// none included, is accepted, and it encodes to nothing.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/EventFrameData.h"

#include <cstdint>

class ClearUserInfoEventData : public EventFrameData {
public:
    ClearUserInfoEventData() = default;
    ~ClearUserInfoEventData() override = default;

    int32_t decode(char*, int32_t) override { return 0; }
};
