/*
 * Checks two chains of values. The torques must rise from 0 over the threshold to the complete
 * torque, which is capped by the tool and the removal limit; the angles must rise from 0 over the
 * minimum to the maximum, which is capped by the tool's value limit. Each neighbour serves as a
 * bound for the next, so changing one value can make another fail. Torque findings carry 0x100 and
 * angle findings 0x200; there are no advisory ones.
 */
#include "conditions/MonitoringRundownAngle.h"

#include "conditions/ConditionCheck.h"
#include "conditions/StopCondition.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>

void MonitoringRundownAngle::declareTable(SerializableClassTable<MonitoringRundownAngle>& table)
{
    // All four start at 0, as no tool is known yet; setDefault brings in usable values.
    table.name("MonitoringRundownAngle")
        .numbersWithin(0.0)
        .attribute(1, "rRundownAngleThreshold", &MonitoringRundownAngle::rRundownAngleThreshold, 0.0)
        .attribute(2, "rRundownCompleteTorque", &MonitoringRundownAngle::rRundownCompleteTorque, 0.0)
        .attribute(3, "rRundownMaxAngle", &MonitoringRundownAngle::rRundownMaxAngle, 0.0)
        .attribute(4, "rRundownMinAngle", &MonitoringRundownAngle::rRundownMinAngle, 0.0);
}

ConditionParameter MonitoringRundownAngle::parameterById(int32_t id) const
{
    auto& self = const_cast<MonitoringRundownAngle&>(*this);
    // The ids do not follow the attribute numbers: the angles have 557 and 558, maximum first, and
    // the torques 559 and 560.
    switch (id) {
    case 559:
        return ConditionParameter::real(self.rRundownAngleThreshold);
    case 560:
        return ConditionParameter::real(self.rRundownCompleteTorque);
    case 557:
        return ConditionParameter::real(self.rRundownMaxAngle);
    case 558:
        return ConditionParameter::real(self.rRundownMinAngle);
    default:
        return ConditionParameter::none();
    }
}

void MonitoringRundownAngle::setDefault(const ToolParameters& tool, bool)
{
    // A tool of 40 gets a threshold of 2 and a complete torque of 4, in the rising order check
    // asks for.
    rRundownAngleThreshold = 0.05 * tool.getToolMaximumTorque();
    rRundownCompleteTorque = 0.1 * tool.getToolMaximumTorque();
    rRundownMaxAngle = 200.0;
    rRundownMinAngle = 100.0;
}

void MonitoringRundownAngle::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
                                   CheckReport& report, bool reportOk)
{
    ConditionCheck c(*this, "MonitoringRundownAngle", "check", getStepType(), result, report, reportOk);
    const double t = tool.getToolMaximumTorque();
    // With a tool of 60 and a removal limit of 45 the complete torque may reach 45.
    const double completeMax = std::min(t, spindle.getItsMeasurementControl().getRRemoveFastenerTorqueLimit());
    const double limit = ConditionCheck::valueLimit(tool);
    // The threshold is held against the tool's maximum alone. In the example of 60 and 45, a
    // threshold of 50 passes here, but then no complete torque can satisfy the next run, whose
    // range would go from 50 to 45.
    c.run({"RundownAngleThreshold: ", 559, rRundownAngleThreshold, 3, 0.0, t},
          {CheckTest::above(t, 0x100, 0.0, t), CheckTest::below(0.0, 0x100, 0.0, t)});
    c.run({"RundownCompleteTorque: ", 560, rRundownCompleteTorque, 3, rRundownAngleThreshold, completeMax},
          {CheckTest::above(completeMax, 0x100, rRundownAngleThreshold, completeMax),
           CheckTest::below(rRundownAngleThreshold, 0x100, rRundownAngleThreshold, completeMax)});
    // A minimum of 300 with a maximum of 200 gives 0x200 here and again in the next run. The
    // tool's limit is tested on the maximum only, which bounds the minimum through this run.
    c.run({"RundownMinAngle: ", 558, rRundownMinAngle, 1, 0.0, rRundownMaxAngle},
          {CheckTest::above(rRundownMaxAngle, 0x200, 0.0, rRundownMaxAngle),
           CheckTest::below(0.0, 0x200, 0.0, rRundownMaxAngle)});
    c.run({"RundownMaxAngle: ", 557, rRundownMaxAngle, 1, rRundownMinAngle, limit},
          {CheckTest::above(limit, 0x200, rRundownMinAngle, limit),
           CheckTest::below(rRundownMinAngle, 0x200, rRundownMinAngle, limit)});
}

SERIALIZABLE_TABLE_INSTANCE(MonitoringRundownAngle)
