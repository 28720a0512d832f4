// BTFramePSetMonitoringV56: the monitoring sub-frame of the program records of interface versions 56 to 61 (step
// record of 299 bytes): the fields of BTFramePSetMonitoringV53 (its table under this class's own source name).
// The torques of these layouts are multiplied by the tool's torque coefficient before their conversion: the
// record's pass does it (BTProgramPass), not the table.
#pragma once

#include "toolframes/BTPSetMonitoringBuilder.h"

class BTFramePSetMonitoringV56 : public BTPSetMonitoringBuilder {
public:
    BTFramePSetMonitoringV56();
    ~BTFramePSetMonitoringV56() override = default;

    // The table of this layout.
    static const BTMonitoringLayout& layout();
};
