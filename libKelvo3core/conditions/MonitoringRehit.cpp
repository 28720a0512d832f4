/*
 * Checks three values that depend on each other: the threshold may not exceed the rehit torque,
 * and the rehit torque may not exceed the tool's maximum or the fastener removal limit. Findings
 * beyond the permitted range carry 0x100 or 0x200, those outside the advised range 0x1 or 0x2. The
 * limits are worked out first because the later runs share them.
 */
#include "conditions/MonitoringRehit.h"

#include "conditions/ConditionCheck.h"
#include "conditions/StopCondition.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"
#include "utilities/NumberFunctions.h"

#include <algorithm>

void MonitoringRehit::declareTable(SerializableClassTable<MonitoringRehit>& table)
{
    table.name("MonitoringRehit")
        .numbersWithin(0.0)
        .attribute(1, "rRehitAngle", &MonitoringRehit::rRehitAngle, 3.0)
        .attribute(2, "rRehitThreshold", &MonitoringRehit::rRehitThreshold, 0.0)
        .attribute(3, "rRehitTorque", &MonitoringRehit::rRehitTorque, 0.0);
}

ConditionParameter MonitoringRehit::parameterById(int32_t id) const
{
    auto& self = const_cast<MonitoringRehit&>(*this);
    switch (id) {
    case 522:
        return ConditionParameter::real(self.rRehitAngle);
    case 523:
        return ConditionParameter::real(self.rRehitThreshold);
    case 524:
        return ConditionParameter::real(self.rRehitTorque);
    default:
        return ConditionParameter::none();
    }
}

void MonitoringRehit::setDefault(const ToolParameters& tool, bool)
{
    rRehitAngle = 3.0;
    // The factors keep the threshold under the rehit torque: a tool of 50 gets 2.5 and 5.
    rRehitThreshold = 0.05 * tool.getToolMaximumTorque();
    rRehitTorque = 0.1 * tool.getToolMaximumTorque();
}

void MonitoringRehit::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
                            CheckReport& report, bool reportOk)
{
    ConditionCheck c(*this, "MonitoringRehit", "MonitoringRehit::check", getStepType(), result, report, reportOk);
    // Has to precede the runs, whose findings it concerns.
    c.setFindingStepType(-1);
    const double a = ConditionCheck::valueLimit(tool);
    const double t = tool.getToolMaximumTorque();
    // A rehit torque beyond the tool's maximum must not widen the threshold's range. With a tool
    // of 50, a rehit torque of 80 counts as 50 and the advised limit is 15; one of 10 stays 10 and
    // gives 3.
    const double b = rRehitTorque >= t + ConditionCheck::kTolerance ? t : rRehitTorque;
    const double warn = 0.3 * b;
    const double r = spindle.getItsMeasurementControl().getRRemoveFastenerTorqueLimit();
    // The smaller of the two limits: tool 50 and removal limit 40 give 40.
    const double q = isGreaterOrEqual(t, r, ConditionCheck::kTolerance) ? r : t;
    // The findings use ids 10901 to 10903, not the 522 to 524 of parameterById, so the two sets
    // cannot be exchanged.
    c.run({"RehitAngle: ", 10901, rRehitAngle, 1, 0.1, a},
          {CheckTest::above(a, 0x200, 0.1, a), CheckTest::above(50.0, 0x2, 3.0, 50.0),
           CheckTest::below(0.1, 0x200, 0.1, a), CheckTest::below(3.0, 0x2, 3.0, 50.0)});
    c.run({"RehitThreshold: ", 10902, rRehitThreshold, 3, 0.0, b},
          {CheckTest::above(b, 0x100, 0.0, b), CheckTest::above(warn, 0x1, 0.0, warn),
           CheckTest::below(0.0, 0x100, 0.0, b)});
    // A threshold of 12 with a rehit torque of 10 is found twice, above as too high a threshold
    // and here as too low a torque.
    c.run({"RehitTorque: ", 10903, rRehitTorque, 3, rRehitThreshold, q},
          {CheckTest::above(q, 0x100, rRehitThreshold, q),
           CheckTest::below(rRehitThreshold, 0x100, rRehitThreshold, q).withInfo(7)});
}

SERIALIZABLE_TABLE_INSTANCE(MonitoringRehit)
