#include "conditions/ControlTorque.h"

#include "conditions/ConditionCheck.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>

void ControlTorque::declareTable(SerializableClassTable<ControlTorque>& table)
{
    table.name("ControlTorque")
        .numbersWithin(0.0)
        .attribute(101, "bHoldTorqueEnabled", &ControlTorque::bHoldTorqueEnabled, false)
        .attribute(102, "bSynchronisation", &ControlTorque::bSynchronisation, false)
        .attribute(103, "rBreakAwayTorque", &ControlTorque::rBreakAwayTorque, 0.0)
        .attribute(104, "rHoldTime", &ControlTorque::rHoldTime, 0.5)
        .attribute(105, "rHoldTorqueValue", &ControlTorque::rHoldTorqueValue, 0.0)
        .attribute(106, "rTargetTorque", &ControlTorque::rTargetTorque, 0.0);
}

void ControlTorque::setDefault(const ToolParameters& tool, bool flag)
{
    const double t = tool.getToolMaximumTorque();
    bHoldTorqueEnabled = false;
    bSynchronisation = false;
    rHoldTime = 0.0;
    rHoldTorqueValue = 0.0;
    setRAbortAngle(1000.0);
    setRAbortTorque(t);
    rTargetTorque = 0.5 * t;
    setDefaultEmbeddedMonitorings(tool, flag);
    rBreakAwayTorque = getItsMonitoringAngle()->getRAngleThreshold();
    setDefaultAdditionalMonitorings(tool, flag);
}

void ControlTorque::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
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
    const double rfl = spindle.getItsMeasurementControl().getRRemoveFastenerTorqueLimit();
    const double abortTorque = getRAbortTorque();
    const double abortAngle = getRAbortAngle();

    ConditionCheck c(*this, "ControlTorque", "ControlTorque::check", getStepType(), result, report, reportOk);
    if (getStrategyType() == 1) {
        if (ConditionCheck::isWinchTool(tool)) {
            c.refuseWinchTool("Loosening not authorized for ZARKO tool");
        } else {
            const double max = std::min(t, rfl);
            const double recMax = std::min({mt, rBreakAwayTorque, abortTorque});
            c.run({"TargetTorque: ", 414, rTargetTorque, 3, 0.0, max},
                  {CheckTest::above(max, 0x100, 0.0, max, " should be < "),
                   CheckTest::above(recMax, 0x1, mint, recMax, " should be < "),
                   CheckTest::below(0.0, 0x100, 0.0, max, " should be > "),
                   CheckTest::below(mint, 0x1, mint, recMax, " should be > ")});
            const double breakMin = std::min(std::max({rTargetTorque, mt, mint}), t);
            const double breakMax = std::min(abortTorque, t);
            c.run({"BreakAwayTorque: ", 423, rBreakAwayTorque, 3, 0.0, max},
                  {CheckTest::above(max, 0x100, 0.0, max), CheckTest::above(breakMax, 0x1, breakMin, breakMax),
                   CheckTest::below(0.0, 0x100, 0.0, max), CheckTest::below(breakMin, 0x1, breakMin, breakMax)});
            const double abortMax = std::min(1.1 * t, rfl);
            const double abortMin = std::max({mt, rBreakAwayTorque, rTargetTorque, mint});
            c.run({"AbortTorque: ", 401, abortTorque, 3, 0.0, abortMax},
                  {CheckTest::above(abortMax, 0x100, 0.0, abortMax), CheckTest::below(0.0, 0x100, 0.0, abortMax),
                   CheckTest::below(abortMin, 0x1, abortMin, abortMax)});
        }
    } else {
        const bool wrench = tool.isDigitalWrench();
        double max = mt, min = mint, recMin = mint;
        const double recMax = mt;
        if (!wrench) {
            max = getStepType() == 8 ? rTargetTorque : std::min(t, rfl);
            min = 0.001;
            recMin = std::max(0.15 * t, mint);
        }
        c.run({"TargetTorque: ", 414, rTargetTorque, 3, min, max},
              {CheckTest::above(max, 0x100, min, max, " should be < "),
               CheckTest::above(recMax, 0x1, recMin, recMax, " should be < ").withInfo(21),
               CheckTest::below(min, 0x100, min, max, " should be > "),
               CheckTest::below(recMin, 0x1, recMin, recMax, " should be > ").withInfo(21)});
        if (!wrench) {
            const double limit = ConditionCheck::valueLimit(tool);
            const double angleMin = std::max(mina, ma);
            c.run({"AbortAngle: ", 400, abortAngle, 1, 0.0, limit},
                  {CheckTest::above(limit, 0x200, 0.0, limit), CheckTest::below(0.0, 0x200, 0.0, limit),
                   CheckTest::below(angleMin, 0x2, angleMin, limit)});
        }
    }

    angle.setRCtxMaxTorque(mt);
    angle.setRCtxMinTorque(mint);
    angle.setRCtxAbortAngle(abortAngle);
    angle.setRCtxTargetTorque(rTargetTorque);
    angle.setRCtxAbortTorque(abortTorque);
    torque.setRCtxAbortTorque(abortTorque);
    torque.setRCtxTargetTorque(rTargetTorque);
    torque.setRCtxBreakAwayTorque(rBreakAwayTorque);
    torque.setRCtxAngleThreshold(at);
    checkMonitorings(tool, spindle, result, report, reportOk, [&](MonitoringCondition& m) {
        m.setRCtxMaxTorque(mt);
        m.setRCtxMinTorque(mint);
        m.setRCtxAbortAngle(abortAngle);
        m.setRCtxAbortTorque(abortTorque);
        m.setRCtxTargetTorque(rTargetTorque);
        m.setRCtxBreakAwayTorque(rBreakAwayTorque);
        m.setRCtxAngleThreshold(at);
    });
}

ConditionParameter ControlTorque::ownParameterById(int32_t id) const
{
    auto& self = const_cast<ControlTorque&>(*this);
    if (getStrategyType() == 1) {
        switch (id) {
        case 401:
            return StopCondition::ownParameterById(id);
        case 414:
            return ConditionParameter::real(self.rTargetTorque);
        case 423:
            return ConditionParameter::real(self.rBreakAwayTorque);
        default:
            return ConditionParameter::none();
        }
    }
    switch (id) {
    case 400:
        return StopCondition::ownParameterById(id);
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
    default:
        return ConditionParameter::none();
    }
}

void ControlTorque::logUnknownParameter(int32_t id, bool writing) const
{
    if (!writing || !Loggable::isLevelEnabled(Loggable::ERROR))
        return;
    const OMString text = getStrategyType() == 1 ? OMString::format("unable to find %i", id)
                                                 : OMString::format("unable to find the parameter \"%i\"", id);
    log(Loggable::ERROR, "ControlTorque", __LINE__, true, "findAndSet", text);
}

SERIALIZABLE_TABLE_INSTANCE(ControlTorque)
