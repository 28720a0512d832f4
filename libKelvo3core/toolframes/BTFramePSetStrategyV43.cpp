/*
 * Sets up the strategy builder with V43's own control and monitoring tables, matching those of the
 * V43 step builder.
 */
#include "toolframes/BTFramePSetStrategyV43.h"

#include "toolframes/BTFramePSetControlV43.h"
#include "toolframes/BTFramePSetMonitoringV43.h"

BTFramePSetStrategyV43::BTFramePSetStrategyV43()
    : BTPSetStrategyBuilder("BTFramePSetStrategyV43.cpp", BTFramePSetControlV43::layout(),
                            BTFramePSetMonitoringV43::layout())
{
}
