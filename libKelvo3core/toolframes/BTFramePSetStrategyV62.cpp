/*
 * Sets up the strategy builder with the V62 control and monitoring tables, the pair the V62 step
 * builder gets.
 */
#include "toolframes/BTFramePSetStrategyV62.h"

#include "toolframes/BTFramePSetControlV62.h"
#include "toolframes/BTFramePSetMonitoringV62.h"

BTFramePSetStrategyV62::BTFramePSetStrategyV62()
    : BTPSetStrategyBuilder("BTFramePSetStrategyV62.cpp", BTFramePSetControlV62::layout(),
                            BTFramePSetMonitoringV62::layout())
{
}
