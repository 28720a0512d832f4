// BTFramePSetStepV53: the step builder of the step record of 299 bytes of interface versions 53 to 55: one more
// byte at 23, so the latch-threshold flag lies at 24 and the overall time and angle fields one byte further.
#pragma once

#include "toolframes/BTPSetStepBuilder.h"

class BTFramePSetStepV53 : public BTPSetStepBuilder {
public:
    BTFramePSetStepV53();
    ~BTFramePSetStepV53() override = default;

    // The table of this layout.
    static const BTStepLayout& layout();
};
