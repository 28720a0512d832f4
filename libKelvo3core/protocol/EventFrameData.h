// EventFrameData: base of every event payload, the frames a controller sends unasked; it adds nothing to the
// received payload base so that all event classes share one base.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/Kelvo3FrameData.h"

class EventFrameData : public Kelvo3FrameData {
public:
    EventFrameData() = default;
    ~EventFrameData() override = default;
};
