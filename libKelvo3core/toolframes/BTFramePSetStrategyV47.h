// BTFramePSetStrategyV47: the strategy sub-frame of the step record of 295 bytes (program records of interface
// versions 47 to 52): the shared builder BTPSetStrategyBuilder over the V47 control and monitoring tables.
#pragma once

#include "toolframes/BTPSetStrategyBuilder.h"

class BTFramePSetStrategyV47 : public BTPSetStrategyBuilder {
public:
    BTFramePSetStrategyV47();
    ~BTFramePSetStrategyV47() override = default;
};
