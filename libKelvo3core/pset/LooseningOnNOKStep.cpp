#include "pset/LooseningOnNOKStep.h"

void LooseningOnNOKStep::declareTable(SerializableClassTable<LooseningOnNOKStep>& table)
{
    table.name("LooseningOnNOKStep").compositionByValue("itsMotorCtrl", &LooseningOnNOKStep::itsMotorCtrl);
}

void LooseningOnNOKStep::resetToDefault()
{
    SerializableTable<LooseningOnNOKStep, SpindleActionWithMotorCtrl>::resetToDefault();
    itsMotorCtrl.setTEnumSpindleAction(5);
}

bool LooseningOnNOKStep::setDefault(const ToolParameters& tool, bool keepPulseValues)
{
    const bool result = SpindleAction::setDefault(tool, keepPulseValues);
    itsMotorCtrl.setDefault(tool, keepPulseValues, true);
    return result;
}

void LooseningOnNOKStep::checkAdditionalParameters(const ToolParameters& tool, const CycleParameterPerSpindle& spindle,
                                      int32_t& codes, CheckReport& report, bool reportOk)
{
    if (!refusedWithTubeNut(tool, codes, report, "LooseningOnNOKStep.cpp", "checkAdditionalParameters", "loosening on NOK step is disabled with tubenut tool !"))
        itsMotorCtrl.check(tool, spindle, codes, report, reportOk);
}

bool LooseningOnNOKStep::findInParts(const int32_t& id, double& value) const
{
    return id <= kLastMotorCtrlId && itsMotorCtrl.find(id, value);
}

bool LooseningOnNOKStep::findAndSetInParts(const int32_t& id, const double& value)
{
    return id <= kLastMotorCtrlId && itsMotorCtrl.findAndSet(id, value);
}
