// BTFramePSetControlV32: the control sub-frame of the step record of 292 bytes (program records of interface versions
// 32 to 36). The shared builder BTPSetControlBuilder over this layout's table, made in BTFramePSetControlV32.cpp.
#pragma once

#include "toolframes/BTPSetControlBuilder.h"

class BTFramePSetControlV32 : public BTPSetControlBuilder {
public:
    BTFramePSetControlV32();
    ~BTFramePSetControlV32() override = default;

    // The table of this layout.
    static const BTControlLayout& layout();
};
