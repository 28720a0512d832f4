#include "toolframes/BTPSetStrategyBuilder.h"

#include "conditions/StopCondition.h"
#include "pset/Strategy.h"

#include <string>

bool BTPSetStrategyBuilder::buildTighteningStrategy(BTProgramPass& pass, BTRecordFields& step,
                                                    const Strategy& strategy) const
{
    const StopCondition* condition = strategy.getItsStopCondition();
    if (condition == nullptr) {
        KLOG(Loggable::ERROR, itsFile, "buildTighteningStrategy", "pStopCondition is NULL");
        return false;
    }
    switch (condition->getType()) {
    case 0:
        return itsControl.buildControlTorque(pass, step, *condition);
    case 1:
        return itsControl.buildControlAngle(pass, step, *condition);
    case 2:
        return itsControl.buildControlTorqueORAngle(pass, step, *condition);
    case 3:
        return itsControl.buildControlTorqueANDAngle(pass, step, *condition);
    default:
        KLOG(Loggable::ERROR, itsFile, "buildTighteningStrategy",
             "Unexpected tStopCondition=" + std::to_string(condition->getType()));
        return false;
    }
}

bool BTPSetStrategyBuilder::buildLooseningStrategy(BTProgramPass& pass, BTRecordFields& step,
                                                   const Strategy& strategy) const
{
    const StopCondition* condition = strategy.getItsStopCondition();
    if (condition == nullptr) {
        KLOG(Loggable::ERROR, itsFile, "buildLooseningStrategy", "pStopCondition is NULL");
        return false;
    }
    switch (condition->getType()) {
    case 0:
        return itsControl.buildControlTorque(pass, step, *condition);
    case 1:
        return itsControl.buildControlAngle(pass, step, *condition);
    default:
        KLOG(Loggable::ERROR, itsFile, "buildLooseningStrategy",
             "Unexpected tStopCondition=" + std::to_string(condition->getType()));
        return false;
    }
}

bool BTPSetStrategyBuilder::buildPrevailingForwardStrategy(BTProgramPass& pass, BTRecordFields& step,
                                                           const Strategy& strategy) const
{
    const StopCondition* condition = strategy.getItsStopCondition();
    if (condition == nullptr) {
        KLOG(Loggable::ERROR, itsFile, "buildPrevailingForwardStrategy", "pStopCondition is NULL");
        return false;
    }
    return itsControl.buildControlPrevailing(pass, step, *condition);
}

bool BTPSetStrategyBuilder::buildPrevailingBackwardStrategy(BTProgramPass& pass, BTRecordFields& step,
                                                            const Strategy& strategy) const
{
    const StopCondition* condition = strategy.getItsStopCondition();
    if (condition == nullptr) {
        KLOG(Loggable::ERROR, itsFile, "buildPrevailingBackwardStrategy", "pStopCondition is NULL");
        return false;
    }
    return itsControl.buildControlPrevailing(pass, step, *condition);
}
