// BTFramePSetMotorCtrlV43: the motor-control sub-frame of interface versions 43 to 46: the V42 table with speed-control
// mode 3 (one stage, code 0).
#pragma once

#include "toolframes/BTPSetMotorCtrlBuilder.h"

class BTFramePSetMotorCtrlV43 : public BTPSetMotorCtrlBuilder {
public:
    BTFramePSetMotorCtrlV43();
    ~BTFramePSetMotorCtrlV43() override = default;

    // The table of this layout.
    static const BTMotorCtrlLayout& layout();
};
