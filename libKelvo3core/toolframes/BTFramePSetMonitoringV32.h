// BTFramePSetMonitoringV32: the monitoring sub-frame of the step record of 292 bytes (program records of interface
// versions 32 to 36). The shared builder BTPSetMonitoringBuilder over this layout's table, made in
// BTFramePSetMonitoringV32.cpp.
#pragma once

#include "toolframes/BTPSetMonitoringBuilder.h"

class BTFramePSetMonitoringV32 : public BTPSetMonitoringBuilder {
public:
    BTFramePSetMonitoringV32();
    ~BTFramePSetMonitoringV32() override = default;

    // The table of this layout.
    static const BTMonitoringLayout& layout();
};
