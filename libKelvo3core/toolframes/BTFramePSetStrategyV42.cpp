/*
 * Sets up the strategy builder with the control and monitoring tables that the V42 step builder
 * also receives.
 */
#include "toolframes/BTFramePSetStrategyV42.h"

#include "toolframes/BTFramePSetControlV42.h"
#include "toolframes/BTFramePSetMonitoringV42.h"

BTFramePSetStrategyV42::BTFramePSetStrategyV42()
    : BTPSetStrategyBuilder("BTFramePSetStrategyV42.cpp", BTFramePSetControlV42::layout(),
                            BTFramePSetMonitoringV42::layout())
{
}
