// BTFramePSetMotorCtrlV40: the motor-control sub-frame of the step record of 294 bytes (program records of interface
// versions 40 and 41). The shared builder BTPSetMotorCtrlBuilder over this layout's table, made in
// BTFramePSetMotorCtrlV40.cpp.
#pragma once

#include "toolframes/BTPSetMotorCtrlBuilder.h"

class BTFramePSetMotorCtrlV40 : public BTPSetMotorCtrlBuilder {
public:
    BTFramePSetMotorCtrlV40();
    ~BTFramePSetMotorCtrlV40() override = default;

    // The table of this layout.
    static const BTMotorCtrlLayout& layout();
};
