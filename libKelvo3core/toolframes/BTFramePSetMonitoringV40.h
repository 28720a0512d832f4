// BTFramePSetMonitoringV40: the monitoring sub-frame of the step record of 294 bytes (program records of interface
// versions 40 and 41). The shared builder BTPSetMonitoringBuilder over this layout's table, made in
// BTFramePSetMonitoringV40.cpp.
#pragma once

#include "toolframes/BTPSetMonitoringBuilder.h"

class BTFramePSetMonitoringV40 : public BTPSetMonitoringBuilder {
public:
    BTFramePSetMonitoringV40();
    ~BTFramePSetMonitoringV40() override = default;

    // The table of this layout.
    static const BTMonitoringLayout& layout();
};
