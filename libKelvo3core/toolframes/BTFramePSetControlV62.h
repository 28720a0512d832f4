// BTFramePSetControlV62: the control sub-frame of the step record of 309 bytes (program records of interface
// version 62). The shared builder BTPSetControlBuilder over this layout's table, made in BTFramePSetControlV62.cpp.
#pragma once

#include "toolframes/BTPSetControlBuilder.h"

class BTFramePSetControlV62 : public BTPSetControlBuilder {
public:
    BTFramePSetControlV62();
    ~BTFramePSetControlV62() override = default;

    // The table of this layout.
    static const BTControlLayout& layout();
};
