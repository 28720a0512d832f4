/*
 * Sets up the strategy builder with the V56 control and monitoring tables, although the step
 * positions themselves come from V53.
 */
#include "toolframes/BTFramePSetStrategyV56.h"

#include "toolframes/BTFramePSetControlV56.h"
#include "toolframes/BTFramePSetMonitoringV56.h"

BTFramePSetStrategyV56::BTFramePSetStrategyV56()
    : BTPSetStrategyBuilder("BTFramePSetStrategyV56.cpp", BTFramePSetControlV56::layout(),
                            BTFramePSetMonitoringV56::layout())
{
}
