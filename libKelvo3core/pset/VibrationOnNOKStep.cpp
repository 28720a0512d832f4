#include "pset/VibrationOnNOKStep.h"

void VibrationOnNOKStep::declareTable(SerializableClassTable<VibrationOnNOKStep>& table)
{
    table.name("VibrationOnNOKStep")
        .compositionByValue("itsVibrationOnNOKMotorCtrl", &VibrationOnNOKStep::itsVibrationOnNOKMotorCtrl);
}

void VibrationOnNOKStep::resetToDefault()
{
    SerializableTable<VibrationOnNOKStep, SpindleActionWithMotorCtrl>::resetToDefault();
    itsVibrationOnNOKMotorCtrl.setTEnumSpindleAction(7);
}

bool VibrationOnNOKStep::setDefault(const ToolParameters& tool, bool keepPulseValues)
{
    const bool result = SpindleAction::setDefault(tool, keepPulseValues);
    itsVibrationOnNOKMotorCtrl.setDefault(tool, keepPulseValues, true);
    return result;
}

void VibrationOnNOKStep::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& codes,
                               CheckReport& report, bool reportOk)
{
    if (!refusedWithTubeNut(tool, codes, report, "VibrationOnNOKStep.cpp", "check",
                            "vibration on NOK step is disabled with tubenut tool !"))
        itsVibrationOnNOKMotorCtrl.check(tool, spindle, codes, report, reportOk);
}

bool VibrationOnNOKStep::findInParts(const int32_t& id, double& value) const
{
    return id <= kLastMotorCtrlId && itsVibrationOnNOKMotorCtrl.find(id, value);
}

bool VibrationOnNOKStep::findAndSetInParts(const int32_t& id, const double& value)
{
    return id <= kLastMotorCtrlId && itsVibrationOnNOKMotorCtrl.findAndSet(id, value);
}

SERIALIZABLE_TABLE_INSTANCE(VibrationOnNOKStep)
