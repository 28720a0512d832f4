#include "conditions/ControlTorqueANDAngle.h"

#include "conditions/ConditionCheck.h"
#include "conditions/TargetGroups.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>

void ControlTorqueANDAngle::declareTable(SerializableClassTable<ControlTorqueANDAngle>& table)
{
    table.name("ControlTorqueANDAngle")
        .numbersWithin(0.0)
        .attribute(101, "bHoldTorqueEnabled", &ControlTorqueANDAngle::bHoldTorqueEnabled, false)
        .attribute(102, "bSynchronisation", &ControlTorqueANDAngle::bSynchronisation, false)
        .attribute(103, "rHoldTime", &ControlTorqueANDAngle::rHoldTime, 0.5)
        .attribute(104, "rHoldTorqueValue", &ControlTorqueANDAngle::rHoldTorqueValue, 0.0)
        .attribute(105, "rTargetAngle", &ControlTorqueANDAngle::rTargetAngle, 0.0)
        .attribute(106, "rTargetTorque", &ControlTorqueANDAngle::rTargetTorque, 0.0)
        .attribute(107, "rTorsionValue", &ControlTorqueANDAngle::rTorsionValue, 0.0);
}

void ControlTorqueANDAngle::setDefault(const ToolParameters& tool, bool flag)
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

void ControlTorqueANDAngle::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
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
    const bool external = getStepType() == 8;
    const double limit = ConditionCheck::valueLimit(tool);
    const double abortAngle = getRAbortAngle();
    const double abortTorque = getRAbortTorque();
    ConditionCheck c(*this, "ControlTorqueANDAngle", "ControlTorqueANDAngle::check", getStepType(), result, report,
                     reportOk);
    runTargetGroups(c, rTargetTorque, external ? rTargetTorque : t, std::min(mt, abortTorque), std::max(0.15 * t, mint),
                    rTargetAngle, limit, std::min(ma, abortAngle), mina);
    const double angleRecMin = std::max(ConditionCheck::r1(std::max(rTargetAngle, ma)), mina);
    c.run({"AbortAngle: ", 400, abortAngle, 1, 0.0, limit},
          {CheckTest::above(limit, 0x200, 0.0, limit), CheckTest::below(0.0, 0x200, 0.0, limit),
           CheckTest::below(angleRecMin, 0x2, angleRecMin, limit)});
    const double torqueMax = external ? abortTorque
                                      : std::min(1.1 * t,
                                                 spindle.getItsMeasurementControl().getRRemoveFastenerTorqueLimit());
    const double torqueRecMin = std::max(ConditionCheck::r3(std::max(rTargetTorque, mt)), mint);
    c.run({"AbortTorque: ", 401, abortTorque, 3, 0.001, torqueMax},
          {CheckTest::above(torqueMax, 0x100, 0.001, torqueMax), CheckTest::below(0.001, 0x100, 0.001, torqueMax),
           CheckTest::below(torqueRecMin, 0x1, torqueRecMin, torqueMax)});
    angle.setRCtxMaxTorque(mt);
    angle.setRCtxMinTorque(mint);
    angle.setRCtxAbortAngle(abortAngle);
    angle.setRCtxTargetTorque(rTargetTorque);
    angle.setRCtxTargetAngle(rTargetAngle);
    torque.setRCtxAbortTorque(abortTorque);
    torque.setRCtxTargetTorque(rTargetTorque);
    checkMonitorings(tool, spindle, result, report, reportOk, [&](MonitoringCondition& m) {
        m.setRCtxMaxTorque(mt);
        m.setRCtxMinTorque(mint);
        m.setRCtxTargetTorque(rTargetTorque);
        m.setRCtxTargetAngle(rTargetAngle);
        m.setRCtxAbortAngle(abortAngle);
        m.setRCtxAbortTorque(abortTorque);
        m.setRCtxAngleThreshold(at);
    });
}

ConditionParameter ControlTorqueANDAngle::ownParameterById(int32_t id) const
{
    auto& self = const_cast<ControlTorqueANDAngle&>(*this);
    switch (id) {
    case 400:
    case 401:
        return StopCondition::ownParameterById(id);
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

bool ControlTorqueANDAngle::searchesKind(int32_t kind, bool reading) const
{
    return kind == 5 || StopCondition::searchesKind(kind, reading);
}

void ControlTorqueANDAngle::logUnknownParameter(int32_t id, bool writing) const
{
    if (writing && Loggable::isLevelEnabled(Loggable::ERROR))
        log(Loggable::ERROR, "ControlTorqueANDAngle", __LINE__, true, "findAndSet",
            OMString::format("unable to find %i", id));
}

SERIALIZABLE_TABLE_INSTANCE(ControlTorqueANDAngle)
