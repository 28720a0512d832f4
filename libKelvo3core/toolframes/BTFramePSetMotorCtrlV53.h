// BTFramePSetMotorCtrlV53: the motor-control sub-frame of the step record of 299 bytes of interface versions 53 to 55:
// every field from the external stop on one byte further than in V47 (stage table at 97).
#pragma once

#include "toolframes/BTPSetMotorCtrlBuilder.h"

class BTFramePSetMotorCtrlV53 : public BTPSetMotorCtrlBuilder {
public:
    BTFramePSetMotorCtrlV53();
    ~BTFramePSetMotorCtrlV53() override = default;

    // The table of this layout.
    static const BTMotorCtrlLayout& layout();
};
