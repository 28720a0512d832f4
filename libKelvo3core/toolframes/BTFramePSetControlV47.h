// BTFramePSetControlV47: the control sub-frame of the step record of 295 bytes (program records of interface
// versions 47 to 52). The shared builder BTPSetControlBuilder over this layout's table, made in
// BTFramePSetControlV47.cpp.
#pragma once

#include "toolframes/BTPSetControlBuilder.h"

class BTFramePSetControlV47 : public BTPSetControlBuilder {
public:
    BTFramePSetControlV47();
    ~BTFramePSetControlV47() override = default;

    // The table of this layout.
    static const BTControlLayout& layout();
};
