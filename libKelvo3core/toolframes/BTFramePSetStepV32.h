// BTFramePSetStepV32: the step builder of the step record of 292 bytes (program records of interface versions 32 to
// 36). The shared builder BTPSetStepBuilder over this layout's table, made in BTFramePSetStepV32.cpp.
#pragma once

#include "toolframes/BTPSetStepBuilder.h"

class BTFramePSetStepV32 : public BTPSetStepBuilder {
public:
    BTFramePSetStepV32();
    ~BTFramePSetStepV32() override = default;

    // The table of this layout.
    static const BTStepLayout& layout();
};
