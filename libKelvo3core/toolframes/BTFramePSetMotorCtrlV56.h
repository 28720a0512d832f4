// BTFramePSetMotorCtrlV56: the motor-control sub-frame of interface versions 56 to 61: the V53 table under its own name.
#pragma once

#include "toolframes/BTPSetMotorCtrlBuilder.h"

class BTFramePSetMotorCtrlV56 : public BTPSetMotorCtrlBuilder {
public:
    BTFramePSetMotorCtrlV56();
    ~BTFramePSetMotorCtrlV56() override = default;

    // The table of this layout.
    static const BTMotorCtrlLayout& layout();
};
