// BTFramePSetControlV43: the control sub-frame of the step record of 295 bytes (program records of interface
// versions 43 to 46). The shared builder BTPSetControlBuilder over this layout's table, made in
// BTFramePSetControlV43.cpp.
#pragma once

#include "toolframes/BTPSetControlBuilder.h"

class BTFramePSetControlV43 : public BTPSetControlBuilder {
public:
    BTFramePSetControlV43();
    ~BTFramePSetControlV43() override = default;

    // The table of this layout.
    static const BTControlLayout& layout();
};
