#include "conditions/ControlAngle.h"

#include "conditions/ConditionCheck.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>

void ControlAngle::declareTable(SerializableClassTable<ControlAngle>& table)
{
    table.name("ControlAngle")
        .numbersWithin(0.0)
        .attribute(101, "rTargetAngle", &ControlAngle::rTargetAngle, 0.0)
        .attribute(102, "rTorsionValue", &ControlAngle::rTorsionValue, 0.0);
}

void ControlAngle::setDefault(const ToolParameters& tool, bool flag)
{
    setRAbortAngle(1000.0);
    rTargetAngle = 150.0;
    setRAbortTorque(tool.getToolMaximumTorque());
    if (tool.isDigitalWrench())
        rTargetAngle = 90.0;
    setDefaultEmbeddedMonitorings(tool, flag);
    setDefaultAdditionalMonitorings(tool, flag);
}

void ControlAngle::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
                         CheckReport& report, bool reportOk)
{
    MonitoringAngle& angle = *getItsMonitoringAngle();
    MonitoringTorque& torque = *getItsMonitoringTorque();
    const double mt = torque.getRMaxTorque();
    const double mint = torque.getRMinTorque();
    const double at = angle.getRAngleThreshold();
    const double ma = angle.getRMaxAngle();
    const double mina = angle.getRMinAngle();
    const double abortTorque = getRAbortTorque();
    const double usable = std::min(tool.getToolMaximumTorque(),
                                   spindle.getItsMeasurementControl().getRRemoveFastenerTorqueLimit());
    const bool wrench = tool.isDigitalWrench();

    ConditionCheck c(*this, "ControlAngle", "ControlAngle::check", getStepType(), result, report, reportOk);
    if (getStrategyType() == 1) {
        if (ConditionCheck::isWinchTool(tool)) {
            c.refuseWinchTool("Loosening not authorized for ZARKO tool");
        } else {
            const double recMin = std::max({mint, at, mt});
            c.run({"AbortTorque: ", 401, abortTorque, 3, 0.0, usable},
                  {CheckTest::above(usable, 0x100, 0.0, usable, " must be <= "),
                   CheckTest::below(0.0, 0x100, 0.0, usable, " must be >= "),
                   CheckTest::below(recMin, 0x1, recMin, usable, " should be >= ")});
        }
    } else if (!wrench) {
        const double max = getStepType() == 8 ? abortTorque : usable;
        const double recMin = std::max(mt, mint);
        c.run({"AbortTorque: ", 401, abortTorque, 3, 0.001, max},
              {CheckTest::above(max, 0x100, 0.001, max, " must be <= "),
               CheckTest::below(0.001, 0x100, 0.001, max, " must be >= "),
               CheckTest::below(recMin, 0x1, recMin, max, " should be >= ")});
    }
    const double max = wrench ? ma : ConditionCheck::valueLimit(tool);
    const double min = wrench ? mina : 0.1;
    c.run({"TargetAngle: ", 404, rTargetAngle, 1, min, max}, {CheckTest::above(max, 0x200, min, max, " must be <= "),
                                                              CheckTest::above(ma, 0x2, mina, ma, " should be <= "),
                                                              CheckTest::below(min, 0x200, min, max, " must be >= "),
                                                              CheckTest::below(mina, 0x2, mina, ma, " should be >= ")});

    angle.setRCtxMaxTorque(mt);
    angle.setRCtxMinTorque(mint);
    angle.setRCtxTargetAngle(rTargetAngle);
    angle.setRCtxAbortTorque(abortTorque);
    torque.setRCtxAbortTorque(abortTorque);
    torque.setRCtxAngleThreshold(at);
    checkMonitorings(tool, spindle, result, report, reportOk, [&](MonitoringCondition& m) {
        m.setRCtxMaxTorque(mt);
        m.setRCtxMinTorque(mint);
        m.setRCtxTargetAngle(rTargetAngle);
        m.setRCtxAbortTorque(abortTorque);
        m.setRCtxAngleThreshold(at);
    });
}

ConditionParameter ControlAngle::ownParameterById(int32_t id) const
{
    auto& self = const_cast<ControlAngle&>(*this);
    switch (id) {
    case 401:
        return StopCondition::ownParameterById(id);
    case 404:
        return ConditionParameter::real(self.rTargetAngle);
    case 441:
        return ConditionParameter::real(self.rTorsionValue);
    default:
        return ConditionParameter::none();
    }
}

bool ControlAngle::searchesKind(int32_t kind, bool reading) const
{
    return kind == 5 || kind == 13 || StopCondition::searchesKind(kind, reading);
}

SERIALIZABLE_TABLE_INSTANCE(ControlAngle)
