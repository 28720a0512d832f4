/*
 * Sets up the strategy builder with the V40 control and monitoring tables, which the V41 step
 * builder uses too.
 */
#include "toolframes/BTFramePSetStrategyV40.h"

#include "toolframes/BTFramePSetControlV40.h"
#include "toolframes/BTFramePSetMonitoringV40.h"

BTFramePSetStrategyV40::BTFramePSetStrategyV40()
    : BTPSetStrategyBuilder("BTFramePSetStrategyV40.cpp", BTFramePSetControlV40::layout(),
                            BTFramePSetMonitoringV40::layout())
{
}
