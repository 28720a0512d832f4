// BTFramePSetMonitoringV62: the monitoring sub-frame of the step record of 309 bytes (program records of interface
// version 62). The shared builder BTPSetMonitoringBuilder over this layout's table, made in
// BTFramePSetMonitoringV62.cpp: every V56 field ten bytes further but the angle threshold at 2. Its torques are
// scaled by the tool's torque coefficient as in V56 (the record's pass).
#pragma once

#include "toolframes/BTPSetMonitoringBuilder.h"

class BTFramePSetMonitoringV62 : public BTPSetMonitoringBuilder {
public:
    BTFramePSetMonitoringV62();
    ~BTFramePSetMonitoringV62() override = default;

    // The table of this layout.
    static const BTMonitoringLayout& layout();
};
