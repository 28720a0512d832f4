/*
 * Runs a socket release step whose own parameters all belong to one jog motor control held by
 * value. The base step supplies the general defaults and ranges, and this class forwards the rest.
 * No strategy is involved, and a tool with a tube nut is refused before the motor control is
 * looked at.
 */
#include "pset/SocketReleaseStep.h"

void SocketReleaseStep::declareTable(SerializableClassTable<SocketReleaseStep>& table)
{
    table.name("SocketReleaseStep").compositionByValue("itsJogMotorCtrl", &SocketReleaseStep::itsJogMotorCtrl);
}

void SocketReleaseStep::resetToDefault()
{
    SerializableTable<SocketReleaseStep, SpindleActionWithMotorCtrl>::resetToDefault();
    // The kind is set after the base reset so that the reset cannot undo it.
    itsJogMotorCtrl.setTEnumSpindleAction(6);
}

bool SocketReleaseStep::setDefault(const ToolParameters& tool, bool keepPulseValues)
{
    // The base's answer is returned, so the motor control has no influence on it.
    const bool result = SpindleAction::setDefault(tool, keepPulseValues);
    itsJogMotorCtrl.setDefault(tool, keepPulseValues, false);
    return result;
}

void SocketReleaseStep::checkAdditionalParameters(const ToolParameters& tool, const CycleParameterPerSpindle& spindle,
                                                  int32_t& codes, CheckReport& report, bool reportOk)
{
    // A refusal adds 0x2000 to codes and skips the motor control's check, so its ranges give no
    // findings then.
    if (!refusedWithTubeNut(tool, codes, report, "SocketReleaseStep.cpp", "checkAdditionalParameters",
                            "Socket release step is disabled with tubenut tool !"))
        itsJogMotorCtrl.check(tool, spindle, codes, report, reportOk);
}

bool SocketReleaseStep::findInParts(const int32_t& id, double& value) const
{
    return itsJogMotorCtrl.find(id, value);
}

bool SocketReleaseStep::findAndSetInParts(const int32_t& id, const double& value)
{
    return itsJogMotorCtrl.findAndSet(id, value);
}

SERIALIZABLE_TABLE_INSTANCE(SocketReleaseStep)
