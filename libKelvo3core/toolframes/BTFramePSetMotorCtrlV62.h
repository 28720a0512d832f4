// BTFramePSetMotorCtrlV62: the motor-control sub-frame of the step record of 309 bytes of interface version 62: every
// field from 18 on 10 bytes later than in V56 (hold-downshift flag 28, transition code 29, external stop 39 and
// 40, jog block 41 to 54, stage table at 107).
#pragma once

#include "toolframes/BTPSetMotorCtrlBuilder.h"

class BTFramePSetMotorCtrlV62 : public BTPSetMotorCtrlBuilder {
public:
    BTFramePSetMotorCtrlV62();
    ~BTFramePSetMotorCtrlV62() override = default;

    // The table of this layout.
    static const BTMotorCtrlLayout& layout();
};
