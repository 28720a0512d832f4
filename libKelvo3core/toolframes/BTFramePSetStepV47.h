// BTFramePSetStepV47: the step builder of the step record of 295 bytes of interface versions 47 to 52: the V43
// table under its own name (the motor control adds the release threshold).
#pragma once

#include "toolframes/BTPSetStepBuilder.h"

class BTFramePSetStepV47 : public BTPSetStepBuilder {
public:
    BTFramePSetStepV47();
    ~BTFramePSetStepV47() override = default;

    // The table of this layout.
    static const BTStepLayout& layout();
};
