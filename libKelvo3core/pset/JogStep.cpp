/*
 * Joins a jog motor control, held by value, with an optional rehit monitoring that the step owns
 * through a pointer. Resets, defaults, checks and id lookups pass through the step to the motor
 * control, while code touching the monitoring first allows for its absence.
 */
#include "pset/JogStep.h"

#include "conditions/ConditionParameter.h"
#include "serialization/SerializerForLinks.h"

namespace {
// Shared by the composition, the link written and the link read back, which have to agree on it.
constexpr const char* kRehit = "itsMonitoringRehit";
} // namespace

void JogStep::declareTable(SerializableClassTable<JogStep>& table)
{
    table.name("JogStep")
        .compositionByValue("itsJogMotorCtrl", &JogStep::itsJogMotorCtrl)
        .composition(kRehit, &JogStep::itsMonitoringRehit)
        .field("eSource", &JogStep::eSource, -1);
}

void JogStep::resetToDefault()
{
    SerializableTable<JogStep, SpindleActionWithMotorCtrl>::resetToDefault();
    // Set after the base reset, so that the reset can't undo it; the motor control picks its jog
    // rules by this kind.
    itsJogMotorCtrl.setTEnumSpindleAction(3);
}

void JogStep::serializeLinks(SerializerForLinks& s) const
{
    SerializableTable<JogStep, SpindleActionWithMotorCtrl>::serializeLinks(s);
    if (itsMonitoringRehit.get() != nullptr)
        s.serializeLink(kRehit, itsMonitoringRehit.get());
}

bool JogStep::unserializeSetLink(const OMString& linkName, unsigned index, Serializable* target)
{
    // The link must point to the monitoring already held. Nothing is assigned, so ownership stays
    // as it is, and another index or target gives false.
    if (linkName == OMString(kRehit))
        return index == 0 && target == itsMonitoringRehit.get();
    return SerializableTable<JogStep, SpindleActionWithMotorCtrl>::unserializeSetLink(linkName, index, target);
}

bool JogStep::setDefault(const ToolParameters& tool, bool keepPulseValues)
{
    const bool result = SpindleAction::setDefault(tool, keepPulseValues);
    // The last argument selects the jog angle of 30 instead of 5.
    itsJogMotorCtrl.setDefault(tool, keepPulseValues, true);
    if (itsMonitoringRehit.get() != nullptr)
        itsMonitoringRehit->setDefault(tool, keepPulseValues);
    return result;
}

void JogStep::checkAdditionalParameters(const ToolParameters& tool, const CycleParameterPerSpindle& spindle,
                                        int32_t& codes, CheckReport& report, bool reportOk)
{
    if (!refusedWithTubeNut(tool, codes, report, "JogStep.cpp", "checkAdditionalParameters",
                            "jog step is disabled with tubenut tool !"))
        itsJogMotorCtrl.check(tool, spindle, codes, report, reportOk);
}

bool JogStep::findInParts(const int32_t& id, double& value) const
{
    if (id <= kLastMotorCtrlId)
        return itsJogMotorCtrl.find(id, value);
    // While the source is -1, the lookup fails and leaves value untouched.
    if (id != 563 || eSource == -1)
        return false;
    value = eSource;
    return true;
}

bool JogStep::findAndSetInParts(const int32_t& id, const double& value)
{
    if (id <= kLastMotorCtrlId)
        return itsJogMotorCtrl.findAndSet(id, value);
    // Writing doesn't depend on the current source, so this is how an unset one becomes readable.
    return id == 563 && ConditionParameter::integer(eSource).write(value);
}

SERIALIZABLE_TABLE_INSTANCE(JogStep)
