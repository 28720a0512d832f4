// BTFramePSetMotorCtrlV42: the motor-control sub-frame of the step record of 295 bytes of interface version 42: the
// V47 positions without the release threshold and without speed-control mode 3.
#pragma once

#include "toolframes/BTPSetMotorCtrlBuilder.h"

class BTFramePSetMotorCtrlV42 : public BTPSetMotorCtrlBuilder {
public:
    BTFramePSetMotorCtrlV42();
    ~BTFramePSetMotorCtrlV42() override = default;

    // The table of this layout.
    static const BTMotorCtrlLayout& layout();
};
