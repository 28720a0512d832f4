// BTFramePSetMonitoringV53: the monitoring sub-frame of the step record of 299 bytes (program records of interface
// versions 53 to 55). The shared builder BTPSetMonitoringBuilder over this layout's table, made in
// BTFramePSetMonitoringV53.cpp: the V42 fields from 23 to 166 one byte further, those from 167 on two bytes
// further (2, 20, 21 and 22 stay), and the pulses count (presence 168, minimum 297, maximum 298).
#pragma once

#include "toolframes/BTPSetMonitoringBuilder.h"

class BTFramePSetMonitoringV53 : public BTPSetMonitoringBuilder {
public:
    BTFramePSetMonitoringV53();
    ~BTFramePSetMonitoringV53() override = default;

    // The table of this layout.
    static const BTMonitoringLayout& layout();
};
