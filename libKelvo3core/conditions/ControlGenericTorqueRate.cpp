#include "conditions/ControlGenericTorqueRate.h"

#include "conditions/ConditionCheck.h"
#include "conditions/EmbeddedMonitoringRow.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>

void ControlGenericTorqueRate::declareTable(SerializableClassTable<ControlGenericTorqueRate>& table)
{
    table.name("ControlGenericTorqueRate")
        .numbersWithin(0.0)
        .attribute(101, "rAdditionalAngle", &ControlGenericTorqueRate::rAdditionalAngle, 0.0)
        .attribute(102, "rAdditionalTorque", &ControlGenericTorqueRate::rAdditionalTorque, 0.0)
        .attribute(103, "rTorsionValue", &ControlGenericTorqueRate::rTorsionValue, 0.0)
        .compositionRow(new EmbeddedMonitoringRow<ControlGenericTorqueRate, MonitoringTorqueRate>(
            "itsMonitoringTorqueRate", &ControlGenericTorqueRate::itsMonitoringTorqueRate));
}

ControlGenericTorqueRate::ControlGenericTorqueRate()
{
    itsMonitoringTorqueRate.__setItsStopCondition(this);
}

ControlGenericTorqueRate::~ControlGenericTorqueRate()
{
    itsMonitoringTorqueRate._clearItsStopCondition();
}

void ControlGenericTorqueRate::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle,
                                     int32_t& result, CheckReport& report, bool reportOk)
{
    static const char* const kStarred = "ControlGeneriqueTorqueRate::check()";
    const double limit = ConditionCheck::valueLimit(tool);
    const double toolMax = tool.getToolMaximumTorque();
    const double removeLimit = spindle.getItsMeasurementControl().getRRemoveFastenerTorqueLimit();
    const MonitoringAngle& angle = *getItsMonitoringAngle();
    const MonitoringTorque& torque = *getItsMonitoringTorque();
    const double maxAngle = angle.getRMaxAngle();
    const double minAngle = angle.getRMinAngle();
    const double maxTorque = torque.getRMaxTorque();
    const double minTorque = torque.getRMinTorque();
    const double abortTorque = getRAbortTorque();

    ConditionCheck c(*this, "ControlGenericTorqueRate", "ControlGeneriqueTorqueRate::check", getStepType(), result,
                     report, reportOk);
    if (getType() != 10) {
        c.run({"Max AdditionalAngle: ", 444, rAdditionalAngle, 1, 0.0, limit},
              {CheckTest::above(limit, 0x200, 0.0, limit).loggedBy(kStarred),
               CheckTest::below(0.0, 0x200, 0.0, limit).withLabel("Min AdditionalAngle: ").loggedBy(kStarred),
               CheckTest::above(maxAngle, 0x2, 0.0, maxAngle).loggedAt(Loggable::ERROR).loggedBy(kStarred)});
        c.run({"Max AdditionalTorque: ", 445, rAdditionalTorque, 3, 0.0, abortTorque},
              {CheckTest::above(abortTorque, 0x100, 0.0, abortTorque).loggedBy(kStarred),
               CheckTest::below(0.0, 0x100, 0.0, abortTorque).withLabel("Min AdditionalTorque: ")});
    }
    if (ConditionCheck::isWinchTool(tool)) {
        c.refuseWinchTool("Tightening Step not authorized for ZARKO tool");
        return;
    }
    // An external-tool step has no upper bound on its abort torque.
    const double usable = getStepType() == 8 ? abortTorque : std::min(toolMax, removeLimit);
    const double recMin = std::max(maxTorque, minTorque);
    c.run({"rAbortTorque: ", 401, abortTorque, 3, 0.001, usable},
          {CheckTest::above(usable, 0x100, 0.001, usable), CheckTest::below(0.001, 0x100, 0.001, usable),
           CheckTest::below(recMin, 0x1, recMin, usable)});
    const double angleMin = std::max(maxAngle, minAngle);
    c.run({"AbortAngle: ", 400, getRAbortAngle(), 1, 0.0, limit},
          {CheckTest::above(limit, 0x200, 0.0, limit), CheckTest::below(0.0, 0x200, 0.0, limit),
           CheckTest::below(angleMin, 0x2, angleMin, limit).loggedAt(Loggable::ERROR)});

    itsMonitoringTorqueRate.setRCtxAngleThreshold(angle.getRAngleThreshold());
    itsMonitoringTorqueRate.setRCtxMaxTorque(maxTorque);
    itsMonitoringTorqueRate.setRCtxMinTorque(minTorque);
    itsMonitoringTorqueRate.check(tool, spindle, result, report, reportOk);
}

ConditionParameter ControlGenericTorqueRate::parameterLookup(int32_t id, bool reading) const
{
    auto& self = const_cast<ControlGenericTorqueRate&>(*this);
    const ConditionParameter own = familyParameterById(id);
    if (own.isFound())
        return own;
    if (id == 444)
        return ConditionParameter::real(self.rAdditionalAngle);
    if (id == 445)
        return ConditionParameter::real(self.rAdditionalTorque);
    const ConditionParameter rate = itsMonitoringTorqueRate.parameterById(id);
    if (rate.isFound())
        return rate;
    return StopCondition::parameterLookup(id, reading);
}

SERIALIZABLE_TABLE_INSTANCE(ControlGenericTorqueRate)
