// BTFramePSetStrategyV62: the strategy sub-frame of the step record of 309 bytes (program records of interface
// version 62): the shared builder BTPSetStrategyBuilder over the V62 control and monitoring tables.
#pragma once

#include "toolframes/BTPSetStrategyBuilder.h"

class BTFramePSetStrategyV62 : public BTPSetStrategyBuilder {
public:
    BTFramePSetStrategyV62();
    ~BTFramePSetStrategyV62() override = default;
};
