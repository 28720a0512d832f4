// BTFramePSetStepV41: the step builder of the step record of 294 bytes of interface version 41: the V40 step
// builder's table, with external-tool steps built (code 103) instead of refused.
#pragma once

#include "toolframes/BTPSetStepBuilder.h"

class BTFramePSetStepV41 : public BTPSetStepBuilder {
public:
    BTFramePSetStepV41();
    ~BTFramePSetStepV41() override = default;

    // The table of this layout.
    static const BTStepLayout& layout();
};
