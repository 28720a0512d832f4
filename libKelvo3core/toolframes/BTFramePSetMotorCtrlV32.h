// BTFramePSetMotorCtrlV32: the motor-control sub-frame of the step record of 292 bytes (program records of interface
// versions 32 to 36). The shared builder BTPSetMotorCtrlBuilder over this layout's table, made in
// BTFramePSetMotorCtrlV32.cpp.
#pragma once

#include "toolframes/BTPSetMotorCtrlBuilder.h"

class BTFramePSetMotorCtrlV32 : public BTPSetMotorCtrlBuilder {
public:
    BTFramePSetMotorCtrlV32();
    ~BTFramePSetMotorCtrlV32() override = default;

    // The table of this layout.
    static const BTMotorCtrlLayout& layout();
};
