// BTFramePSetControlV40: the control sub-frame of the step record of 294 bytes (program records of interface versions
// 40 and 41). The shared builder BTPSetControlBuilder over this layout's table, made in BTFramePSetControlV40.cpp.
#pragma once

#include "toolframes/BTPSetControlBuilder.h"

class BTFramePSetControlV40 : public BTPSetControlBuilder {
public:
    BTFramePSetControlV40();
    ~BTFramePSetControlV40() override = default;

    // The table of this layout.
    static const BTControlLayout& layout();
};
