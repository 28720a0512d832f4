// BTFramePSetStrategyV42: the strategy sub-frame of the step record of 295 bytes (program records of interface
// version 42): the shared builder BTPSetStrategyBuilder over the V42 control and monitoring tables.
#pragma once

#include "toolframes/BTPSetStrategyBuilder.h"

class BTFramePSetStrategyV42 : public BTPSetStrategyBuilder {
public:
    BTFramePSetStrategyV42();
    ~BTFramePSetStrategyV42() override = default;
};
