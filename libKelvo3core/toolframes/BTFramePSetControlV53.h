// BTFramePSetControlV53: the control sub-frame of the step record of 299 bytes (program records of interface
// versions 53 to 55). The shared builder BTPSetControlBuilder over this layout's table, made in
// BTFramePSetControlV53.cpp.
#pragma once

#include "toolframes/BTPSetControlBuilder.h"

class BTFramePSetControlV53 : public BTPSetControlBuilder {
public:
    BTFramePSetControlV53();
    ~BTFramePSetControlV53() override = default;

    // The table of this layout.
    static const BTControlLayout& layout();
};
