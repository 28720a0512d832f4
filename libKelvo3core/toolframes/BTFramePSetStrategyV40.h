// BTFramePSetStrategyV40: the strategy sub-frame of the step record of 294 bytes (program records of interface versions
// 40 and 41): the shared builder BTPSetStrategyBuilder over the V40 control and monitoring tables.
#pragma once

#include "toolframes/BTPSetStrategyBuilder.h"

class BTFramePSetStrategyV40 : public BTPSetStrategyBuilder {
public:
    BTFramePSetStrategyV40();
    ~BTFramePSetStrategyV40() override = default;
};
