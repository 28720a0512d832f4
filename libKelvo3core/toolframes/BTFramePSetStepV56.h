// BTFramePSetStepV56: the step builder of the step record of 299 bytes of interface versions 56 to 61: the V53
// table under its own name (the torques of these versions are scaled by the pass, not by the table).
#pragma once

#include "toolframes/BTPSetStepBuilder.h"

class BTFramePSetStepV56 : public BTPSetStepBuilder {
public:
    BTFramePSetStepV56();
    ~BTFramePSetStepV56() override = default;

    // The table of this layout.
    static const BTStepLayout& layout();
};
