#include "pset/BrakeStep.h"

#include "conditions/ControlBrakeRundown.h"
#include "conditions/ControlBraking.h"

void BrakeStep::declareTable(SerializableClassTable<BrakeStep>& table)
{
    table.name("BrakeStep")
        .compositionByValue("itsBrakeStrategy", &BrakeStep::itsBrakeStrategy)
        .compositionByValue("itsTighteningMotorCtrl", &BrakeStep::itsTighteningMotorCtrl);
}

BrakeStep::BrakeStep(const int32_t& stopConditionKind) : BrakeStep()
{
    itsTighteningMotorCtrl.setTEnumSpindleAction(9);
    if (stopConditionKind == 13)
        itsBrakeStrategy.setItsStopCondition(new ControlBraking());
    else
        itsBrakeStrategy.setItsStopCondition(new ControlBrakeRundown());
}

void BrakeStep::resetToDefault()
{
    SerializableTable<BrakeStep, SpindleActionWithMotorCtrl>::resetToDefault();
    itsTighteningMotorCtrl.setItsBrakeStrategy(&itsBrakeStrategy);
}

bool BrakeStep::setDefault(const ToolParameters& tool, bool keepPulseValues)
{
    const bool result = SpindleAction::setDefault(tool, keepPulseValues);
    itsBrakeStrategy.setDefault(tool, keepPulseValues);
    itsTighteningMotorCtrl.setDefault(tool, keepPulseValues);
    return result;
}

void BrakeStep::checkAdditionalParameters(const ToolParameters& tool, const CycleParameterPerSpindle& spindle,
                                          int32_t& codes, CheckReport& report, bool reportOk)
{
    if (refusedWithTubeNut(tool, codes, report, "BrakeStep.cpp", "checkAdditionalParameters", nullptr))
        return;
    itsTighteningMotorCtrl.check(tool, spindle, codes, report, reportOk);
    itsBrakeStrategy.check(tool, spindle, codes, report, reportOk);
}

void BrakeStep::addItsAdditionalMonitoringCondition(MonitoringCondition* m)
{
    if (m != nullptr)
        itsBrakeStrategy.addItsAdditionalMonitoringCondition(m);
}

bool BrakeStep::findInParts(const int32_t& id, double& value) const
{
    return id <= kLastMotorCtrlId ? itsTighteningMotorCtrl.find(id, value) : itsBrakeStrategy.find(id, value);
}

bool BrakeStep::findAndSetInParts(const int32_t& id, const double& value)
{
    return id <= kLastMotorCtrlId ? itsTighteningMotorCtrl.findAndSet(id, value)
                                  : itsBrakeStrategy.findAndSet(id, value);
}

SERIALIZABLE_TABLE_INSTANCE(BrakeStep)
