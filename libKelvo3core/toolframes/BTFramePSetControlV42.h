// BTFramePSetControlV42: the control sub-frame of the step record of 295 bytes (program records of interface
// version 42). The shared builder BTPSetControlBuilder over this layout's table, made in BTFramePSetControlV42.cpp.
#pragma once

#include "toolframes/BTPSetControlBuilder.h"

class BTFramePSetControlV42 : public BTPSetControlBuilder {
public:
    BTFramePSetControlV42();
    ~BTFramePSetControlV42() override = default;

    // The table of this layout.
    static const BTControlLayout& layout();
};
