#include "toolframes/BTPSetStrategyBuilder.h"

#include "conditions/StopCondition.h"
#include "pset/Strategy.h"

#include <string>

bool BTPSetStrategyBuilder::buildTighteningStrategy(BTProgramPass& pass, BTRecordFields& step,
                                                    const Strategy& strategy) const
{
    const char* const method = "buildTighteningStrategy";
    const StopCondition* condition = stopConditionOf(strategy, method);
    if (condition == nullptr)
        return false;
    switch (condition->getType()) {
    case 2:
        return itsControl.buildControlTorqueORAngle(pass, step, *condition);
    case 3:
        return itsControl.buildControlTorqueANDAngle(pass, step, *condition);
    default:
        return buildTorqueOrAngleControl(pass, step, *condition, method);
    }
}

bool BTPSetStrategyBuilder::buildLooseningStrategy(BTProgramPass& pass, BTRecordFields& step,
                                                   const Strategy& strategy) const
{
    const char* const method = "buildLooseningStrategy";
    const StopCondition* condition = stopConditionOf(strategy, method);
    return condition != nullptr && buildTorqueOrAngleControl(pass, step, *condition, method);
}

bool BTPSetStrategyBuilder::buildPrevailingForwardStrategy(BTProgramPass& pass, BTRecordFields& step,
                                                           const Strategy& strategy) const
{
    return buildPrevailingControl(pass, step, strategy, "buildPrevailingForwardStrategy");
}

bool BTPSetStrategyBuilder::buildPrevailingBackwardStrategy(BTProgramPass& pass, BTRecordFields& step,
                                                            const Strategy& strategy) const
{
    return buildPrevailingControl(pass, step, strategy, "buildPrevailingBackwardStrategy");
}

const StopCondition* BTPSetStrategyBuilder::stopConditionOf(const Strategy& strategy, const char* method) const
{
    const StopCondition* condition = strategy.getItsStopCondition();
    if (condition == nullptr)
        KLOG(Loggable::ERROR, itsFile, method, "pStopCondition is NULL");
    return condition;
}

bool BTPSetStrategyBuilder::buildTorqueOrAngleControl(BTProgramPass& pass, BTRecordFields& step,
                                                      const StopCondition& condition, const char* method) const
{
    switch (condition.getType()) {
    case 0:
        return itsControl.buildControlTorque(pass, step, condition);
    case 1:
        return itsControl.buildControlAngle(pass, step, condition);
    default:
        KLOG(Loggable::ERROR, itsFile, method, "Unexpected tStopCondition=" + std::to_string(condition.getType()));
        return false;
    }
}

bool BTPSetStrategyBuilder::buildPrevailingControl(BTProgramPass& pass, BTRecordFields& step, const Strategy& strategy,
                                                   const char* method) const
{
    const StopCondition* condition = stopConditionOf(strategy, method);
    return condition != nullptr && itsControl.buildControlPrevailing(pass, step, *condition);
}
