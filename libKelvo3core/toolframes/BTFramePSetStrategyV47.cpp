/*
 * Sets up the strategy builder with the V47 control and monitoring tables, the pair the V47 step
 * builder gets.
 */
#include "toolframes/BTFramePSetStrategyV47.h"

#include "toolframes/BTFramePSetControlV47.h"
#include "toolframes/BTFramePSetMonitoringV47.h"

BTFramePSetStrategyV47::BTFramePSetStrategyV47()
    : BTPSetStrategyBuilder("BTFramePSetStrategyV47.cpp", BTFramePSetControlV47::layout(),
                            BTFramePSetMonitoringV47::layout())
{
}
