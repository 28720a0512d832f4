// BTFramePSetStepV62: the step builder of the step record of 309 bytes of interface version 62: the 12-byte pulse
// block at 16 to 27 instead of the pulse target word, so every field from 18 on lies 10 bytes later than in V56
// (reset flags 30 to 32, latch threshold 34).
#pragma once

#include "toolframes/BTPSetStepBuilder.h"

class BTFramePSetStepV62 : public BTPSetStepBuilder {
public:
    BTFramePSetStepV62();
    ~BTFramePSetStepV62() override = default;

    // The table of this layout.
    static const BTStepLayout& layout();
};
