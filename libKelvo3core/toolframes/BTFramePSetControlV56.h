// BTFramePSetControlV56: the control sub-frame of the step record of 299 bytes (program records of interface
// versions 56 to 61). The shared builder BTPSetControlBuilder over this layout's table, made in
// BTFramePSetControlV56.cpp.
#pragma once

#include "toolframes/BTPSetControlBuilder.h"

class BTFramePSetControlV56 : public BTPSetControlBuilder {
public:
    BTFramePSetControlV56();
    ~BTFramePSetControlV56() override = default;

    // The table of this layout.
    static const BTControlLayout& layout();
};
