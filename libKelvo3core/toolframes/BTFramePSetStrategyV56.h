// BTFramePSetStrategyV56: the strategy sub-frame of the step record of 299 bytes (program records of interface
// versions 56 to 61): the shared builder BTPSetStrategyBuilder over the V56 control and monitoring tables.
#pragma once

#include "toolframes/BTPSetStrategyBuilder.h"

class BTFramePSetStrategyV56 : public BTPSetStrategyBuilder {
public:
    BTFramePSetStrategyV56();
    ~BTFramePSetStrategyV56() override = default;
};
