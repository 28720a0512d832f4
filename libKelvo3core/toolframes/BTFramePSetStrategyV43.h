// BTFramePSetStrategyV43: the strategy sub-frame of the step record of 295 bytes (program records of interface
// versions 43 to 46): the shared builder BTPSetStrategyBuilder over the V43 control and monitoring tables.
#pragma once

#include "toolframes/BTPSetStrategyBuilder.h"

class BTFramePSetStrategyV43 : public BTPSetStrategyBuilder {
public:
    BTFramePSetStrategyV43();
    ~BTFramePSetStrategyV43() override = default;
};
