/*
 * Keeps what the monitoring classes share: the link to the owning stop condition, the check
 * context and the comparison. The link has two sides, so a change of owner goes through
 * setItsStopCondition, which enters this object in the new owner's list and then lets
 * _setItsStopCondition leave the old one and store the pointer. Step, control and strategy kinds
 * are asked of the owner at each call, so they follow a change of owner at once.
 */
#include "conditions/MonitoringCondition.h"

#include "conditions/StopCondition.h"

void MonitoringCondition::declareTable(SerializableClassTable<MonitoringCondition>& table)
{
    // The context values are declared as plain fields marked notCompared, while the derived
    // classes declare theirs as numbered attributes. A new context value needs the same mark, or
    // two equal conditions would differ after being checked under different owners.
    table.name("MonitoringCondition")
        .numbersWithin(0.0)
        .field("rCtxAbortAngle", &MonitoringCondition::rCtxAbortAngle, 0.0)
        .notCompared()
        .field("rCtxAbortTorque", &MonitoringCondition::rCtxAbortTorque, 0.0)
        .notCompared()
        .field("rCtxAbortTorqueMax", &MonitoringCondition::rCtxAbortTorqueMax, 0.0)
        .notCompared()
        .field("rCtxAbortTorqueMin", &MonitoringCondition::rCtxAbortTorqueMin, 0.0)
        .notCompared()
        .field("rCtxAngleThreshold", &MonitoringCondition::rCtxAngleThreshold, 0.0)
        .notCompared()
        .field("rCtxBreakAwayTorque", &MonitoringCondition::rCtxBreakAwayTorque, 0.0)
        .notCompared()
        .field("rCtxMaxTorque", &MonitoringCondition::rCtxMaxTorque, 0.0)
        .notCompared()
        .field("rCtxMinTorque", &MonitoringCondition::rCtxMinTorque, 0.0)
        .notCompared()
        .field("rCtxTargetAngle", &MonitoringCondition::rCtxTargetAngle, 0.0)
        .notCompared()
        .field("rCtxTargetTorque", &MonitoringCondition::rCtxTargetTorque, 0.0)
        .notCompared();
}

MonitoringCondition::~MonitoringCondition()
{
    // The owner was given this pointer and must drop it before the memory goes. The derived part
    // is already destroyed here, so a virtual call made back on this object would reach the base
    // class only.
    if (itsStopCondition != nullptr)
        itsStopCondition->removeItsAdditionalMonitoringCondition(this);
    itsStopCondition = nullptr;
}

bool MonitoringCondition::isIdentical(const MonitoringCondition* other) const
{
    if (other == this)
        return true;
    // The null test must stay first, as the class name is read through other.
    if (other == nullptr || other->getClassName() != getClassName())
        return false;
    return SerializableTreeOperations::treesEqual(*this, *other);
}

void MonitoringCondition::setItsStopCondition(StopCondition* owner)
{
    if (owner != nullptr)
        owner->_addItsAdditionalMonitoringCondition(this);
    _setItsStopCondition(owner);
}

void MonitoringCondition::_setItsStopCondition(StopCondition* owner)
{
    // Must come before the assignment: the old pointer is the way to the list being left.
    if (itsStopCondition != nullptr)
        itsStopCondition->_removeItsAdditionalMonitoringCondition(this);
    itsStopCondition = owner;
}

int32_t MonitoringCondition::getStepType() const
{
    return itsStopCondition == nullptr ? -1 : itsStopCondition->getStepType();
}

int32_t MonitoringCondition::getStopConditionType() const
{
    return itsStopCondition == nullptr ? -1 : itsStopCondition->getType();
}

int32_t MonitoringCondition::getStrategyType() const
{
    return itsStopCondition == nullptr ? -1 : itsStopCondition->getStrategyType();
}

bool MonitoringCondition::refuseWithoutOwner(const char* fileLabel, const char* methodLabel, int32_t& result) const
{
    if (itsStopCondition != nullptr)
        return false;
    // Set before the level test, so the caller gets the code even when error logging is off. ORing
    // keeps codes from earlier checks.
    result |= 0x2000;
    if (Loggable::isLevelEnabled(Loggable::ERROR)) {
        log(Loggable::ERROR, fileLabel, __LINE__, true, methodLabel, "Bad tool parameter");
        log(Loggable::ERROR, fileLabel, __LINE__, true, "check", "itsStopCondition is NULL");
    }
    return true;
}

ConditionParameter MonitoringCondition::parameterById(int32_t) const
{
    return ConditionParameter::none();
}

SERIALIZABLE_TABLE_INSTANCE(MonitoringCondition)
