// BTFramePSetMonitoringV43: the monitoring sub-frame of the program records of interface versions 43 to 46: the
// fields and rules of BTFramePSetMonitoringV42 (its table under this class's own source name).
#pragma once

#include "toolframes/BTPSetMonitoringBuilder.h"

class BTFramePSetMonitoringV43 : public BTPSetMonitoringBuilder {
public:
    BTFramePSetMonitoringV43();
    ~BTFramePSetMonitoringV43() override = default;

    // The table of this layout.
    static const BTMonitoringLayout& layout();
};
