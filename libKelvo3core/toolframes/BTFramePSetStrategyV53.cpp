/*
 * Sets up the strategy builder with the V53 control and monitoring tables, in step with the V53
 * step builder.
 */
#include "toolframes/BTFramePSetStrategyV53.h"

#include "toolframes/BTFramePSetControlV53.h"
#include "toolframes/BTFramePSetMonitoringV53.h"

BTFramePSetStrategyV53::BTFramePSetStrategyV53()
    : BTPSetStrategyBuilder("BTFramePSetStrategyV53.cpp", BTFramePSetControlV53::layout(),
                            BTFramePSetMonitoringV53::layout())
{
}
