/*
 * Combines a plain motor control with a strategy that holds the stop condition, and adds a release
 * angle of its own. Defaults and checks go to the motor control and the strategy in turn. Id
 * lookups are split by number: one id belongs to the step itself, the low ones to the motor
 * control and the rest to the strategy.
 */
#include "pset/LooseningStep.h"

#include "conditions/ControlAngle.h"
#include "conditions/ControlTorque.h"
#include "toolparams/ToolParameters.h"

void LooseningStep::declareTable(SerializableClassTable<LooseningStep>& table)
{
    table.name("LooseningStep")
        .numbersWithin(0.0)
        .attribute(1, "rReleaseAngleAfterClutching", &LooseningStep::rReleaseAngleAfterClutching, 360.0)
        .compositionByValue("itsLooseningStrategy", &LooseningStep::itsLooseningStrategy)
        .compositionByValue("itsMotorCtrl", &LooseningStep::itsMotorCtrl);
}

// The default constructor runs first, so the kind, the direction and the stop condition are set on
// a step already reset.
LooseningStep::LooseningStep(const int32_t& stopConditionKind) : LooseningStep()
{
    itsMotorCtrl.setTEnumSpindleAction(2);
    itsMotorCtrl.setTEnumRotationDirection(1);
    // The new control is handed over to the strategy, which owns it from then on.
    if (stopConditionKind == 1)
        itsLooseningStrategy.setItsStopCondition(new ControlAngle());
    else
        itsLooseningStrategy.setItsStopCondition(new ControlTorque());
}

bool LooseningStep::setDefault(const ToolParameters& tool, bool keepPulseValues)
{
    const bool result = SpindleAction::setDefault(tool, keepPulseValues);
    // Same value as the table's default; it doesn't depend on the tool.
    rReleaseAngleAfterClutching = 360.0;
    itsLooseningStrategy.setDefault(tool, keepPulseValues);
    itsMotorCtrl.setDefault(tool, keepPulseValues);
    return result;
}

void LooseningStep::checkAdditionalParameters(const ToolParameters& tool, const CycleParameterPerSpindle& spindle,
                                              int32_t& codes, CheckReport& report, bool reportOk)
{
    // A refusal ends the check here, so neither the motor control nor the strategy adds findings.
    if (refusedWithTubeNut(tool, codes, report, "LooseningStep.cpp", "checkAdditionalParameters",
                           "loosening step is disabled with tubenut tool !"))
        return;
    itsMotorCtrl.check(tool, spindle, codes, report, reportOk, false, false);
    itsLooseningStrategy.check(tool, spindle, codes, report, reportOk);
}

void LooseningStep::addItsAdditionalMonitoringCondition(MonitoringCondition* m)
{
    // A null condition is dropped here and never reaches the strategy.
    if (m != nullptr)
        itsLooseningStrategy.addItsAdditionalMonitoringCondition(m);
}

bool LooseningStep::findInParts(const int32_t& id, double& value) const
{
    // Must be tested before the range, because 160 is below 225 and would otherwise go to the
    // motor control.
    if (id == 160) {
        value = rReleaseAngleAfterClutching;
        return true;
    }
    return id <= kLastMotorCtrlId ? itsMotorCtrl.find(id, value) : itsLooseningStrategy.find(id, value);
}

bool LooseningStep::findAndSetInParts(const int32_t& id, const double& value)
{
    if (id == 160) {
        rReleaseAngleAfterClutching = value;
        return true;
    }
    // The limit is inclusive: id 225 still goes to the motor control, 226 to the strategy. The
    // value is stored by whichever part knows the id, and its answer is returned.
    return id <= kLastMotorCtrlId ? itsMotorCtrl.findAndSet(id, value) : itsLooseningStrategy.findAndSet(id, value);
}

SERIALIZABLE_TABLE_INSTANCE(LooseningStep)
