/*
 * Sets up the strategy builder with the same control and monitoring tables that the V32 step
 * builder receives.
 */
#include "toolframes/BTFramePSetStrategyV32.h"

#include "toolframes/BTFramePSetControlV32.h"
#include "toolframes/BTFramePSetMonitoringV32.h"

BTFramePSetStrategyV32::BTFramePSetStrategyV32()
    : BTPSetStrategyBuilder("BTFramePSetStrategyV32.cpp", BTFramePSetControlV32::layout(),
                            BTFramePSetMonitoringV32::layout())
{
}
