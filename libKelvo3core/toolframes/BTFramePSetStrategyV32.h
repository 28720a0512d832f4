// BTFramePSetStrategyV32: the strategy sub-frame of the step record of 292 bytes (program records of interface
// versions 32 to 36): the shared builder BTPSetStrategyBuilder over the V32 control and monitoring tables.
#pragma once

#include "toolframes/BTPSetStrategyBuilder.h"

class BTFramePSetStrategyV32 : public BTPSetStrategyBuilder {
public:
    BTFramePSetStrategyV32();
    ~BTFramePSetStrategyV32() override = default;
};
