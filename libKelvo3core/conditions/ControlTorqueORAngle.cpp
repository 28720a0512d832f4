#include "conditions/ControlTorqueORAngle.h"

#include "conditions/ConditionCheck.h"
#include "conditions/TargetGroups.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>

void ControlTorqueORAngle::declareTable(SerializableClassTable<ControlTorqueORAngle>& table)
{
    table.name("ControlTorqueORAngle")
        .numbersWithin(0.0)
        .attribute(101, "bHoldTorqueEnabled", &ControlTorqueORAngle::bHoldTorqueEnabled, false)
        .attribute(102, "bSynchronisation", &ControlTorqueORAngle::bSynchronisation, false)
        .attribute(103, "rHoldTime", &ControlTorqueORAngle::rHoldTime, 0.5)
        .attribute(104, "rHoldTorqueValue", &ControlTorqueORAngle::rHoldTorqueValue, 0.0)
        .attribute(105, "rTargetAngle", &ControlTorqueORAngle::rTargetAngle, 0.0)
        .attribute(106, "rTargetTorque", &ControlTorqueORAngle::rTargetTorque, 0.0)
        .attribute(107, "rTorsionValue", &ControlTorqueORAngle::rTorsionValue, 0.0);
}

void ControlTorqueORAngle::setDefault(const ToolParameters& tool, bool flag)
{
    const double t = tool.getToolMaximumTorque();
    bHoldTorqueEnabled = false;
    bSynchronisation = false;
    rHoldTime = 0.0;
    rHoldTorqueValue = 0.0;
    setRAbortAngle(1000.0);
    rTargetAngle = 150.0;
    setRAbortTorque(t);
    rTargetTorque = 0.5 * t;
    setDefaultEmbeddedMonitorings(tool, flag);
    setDefaultAdditionalMonitorings(tool, flag);
}

void ControlTorqueORAngle::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
                                 CheckReport& report, bool reportOk)
{
    MonitoringAngle& angle = *getItsMonitoringAngle();
    MonitoringTorque& torque = *getItsMonitoringTorque();
    const double mt = torque.getRMaxTorque();
    const double mint = torque.getRMinTorque();
    const double at = angle.getRAngleThreshold();
    const double ma = angle.getRMaxAngle();
    const double mina = angle.getRMinAngle();
    const double t = tool.getToolMaximumTorque();
    const double limit = ConditionCheck::valueLimit(tool);
    ConditionCheck c(*this, "ControlTorqueORAngle", "ControlTorqueORAngle::check", getStepType(), result, report,
                     reportOk);
    runTargetGroups(c, rTargetTorque, t, mt, std::max(0.15 * t, mint), rTargetAngle, limit, ma, mina);
    angle.setRCtxMaxTorque(mt);
    angle.setRCtxMinTorque(mint);
    angle.setRCtxTargetTorque(rTargetTorque);
    angle.setRCtxTargetAngle(rTargetAngle);
    torque.setRCtxTargetTorque(rTargetTorque);
    checkMonitorings(tool, spindle, result, report, reportOk, [&](MonitoringCondition& m) {
        m.setRCtxMaxTorque(mt);
        m.setRCtxMinTorque(mint);
        m.setRCtxTargetTorque(rTargetTorque);
        m.setRCtxTargetAngle(rTargetAngle);
        m.setRCtxAngleThreshold(at);
    });
}

ConditionParameter ControlTorqueORAngle::ownParameterById(int32_t id) const
{
    auto& self = const_cast<ControlTorqueORAngle&>(*this);
    switch (id) {
    case 404:
        return ConditionParameter::real(self.rTargetAngle);
    case 414:
        return ConditionParameter::real(self.rTargetTorque);
    case 421:
        return ConditionParameter::boolean(self.bHoldTorqueEnabled);
    case 422:
        return ConditionParameter::boolean(self.bSynchronisation);
    case 424:
        return ConditionParameter::real(self.rHoldTime);
    case 425:
        return ConditionParameter::real(self.rHoldTorqueValue);
    case 441:
        return ConditionParameter::real(self.rTorsionValue);
    default:
        return ConditionParameter::none();
    }
}

bool ControlTorqueORAngle::searchesKind(int32_t kind, bool reading) const
{
    return kind == 5 || StopCondition::searchesKind(kind, reading);
}

void ControlTorqueORAngle::logUnknownParameter(int32_t id, bool writing) const
{
    if (writing && Loggable::isLevelEnabled(Loggable::ERROR))
        log(Loggable::ERROR, "ControlTorqueORAngle", __LINE__, true, "findAndSet",
            OMString::format("unable to find %i", id));
}

SERIALIZABLE_TABLE_INSTANCE(ControlTorqueORAngle)
