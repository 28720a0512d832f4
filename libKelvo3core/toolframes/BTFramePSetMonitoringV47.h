// BTFramePSetMonitoringV47: the monitoring sub-frame of the program records of interface versions 47 to 52 (step
// record of 295 bytes): the fields and rules of BTFramePSetMonitoringV42 (its table under this class's own source
// name).
#pragma once

#include "toolframes/BTPSetMonitoringBuilder.h"

class BTFramePSetMonitoringV47 : public BTPSetMonitoringBuilder {
public:
    BTFramePSetMonitoringV47();
    ~BTFramePSetMonitoringV47() override = default;

    // The table of this layout.
    static const BTMonitoringLayout& layout();
};
