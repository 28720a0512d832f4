// BTFramePSetMonitoringV42: the monitoring sub-frame of the step record of 295 bytes (program records of interface
// version 42). The shared builder BTPSetMonitoringBuilder over this layout's table, made in
// BTFramePSetMonitoringV42.cpp: every field of the V40 table one byte further but the angle threshold at 2; no
// pulses fields.
#pragma once

#include "toolframes/BTPSetMonitoringBuilder.h"

class BTFramePSetMonitoringV42 : public BTPSetMonitoringBuilder {
public:
    BTFramePSetMonitoringV42();
    ~BTFramePSetMonitoringV42() override = default;

    // The table of this layout.
    static const BTMonitoringLayout& layout();
};
