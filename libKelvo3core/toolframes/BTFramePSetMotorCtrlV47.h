// BTFramePSetMotorCtrlV47: the motor-control sub-frame of interface versions 47 to 52: the V43 table with the
// release-threshold torque at 42.
#pragma once

#include "toolframes/BTPSetMotorCtrlBuilder.h"

class BTFramePSetMotorCtrlV47 : public BTPSetMotorCtrlBuilder {
public:
    BTFramePSetMotorCtrlV47();
    ~BTFramePSetMotorCtrlV47() override = default;

    // The table of this layout.
    static const BTMotorCtrlLayout& layout();
};
