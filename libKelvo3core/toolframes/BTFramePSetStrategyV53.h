// BTFramePSetStrategyV53: the strategy sub-frame of the step record of 299 bytes (program records of interface
// versions 53 to 55): the shared builder BTPSetStrategyBuilder over the V53 control and monitoring tables.
#pragma once

#include "toolframes/BTPSetStrategyBuilder.h"

class BTFramePSetStrategyV53 : public BTPSetStrategyBuilder {
public:
    BTFramePSetStrategyV53();
    ~BTFramePSetStrategyV53() override = default;
};
