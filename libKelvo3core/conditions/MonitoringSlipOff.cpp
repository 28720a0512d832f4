/*
 * Checks a slip-off watch that works with either a relative torque drop or an absolute low limit.
 * The value -1 switches one of them off: check looks at the drop first and turns to the low limit
 * only when the drop is -1. The angle threshold and the angle are judged in both cases. Winch
 * tools are refused before any value is read. Advisory limits for the threshold come from the
 * context torques, which must be in place beforehand.
 */
#include "conditions/MonitoringSlipOff.h"

#include "conditions/ConditionCheck.h"
#include "conditions/StopCondition.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"
#include "utilities/NumberFunctions.h"

#include <algorithm>

void MonitoringSlipOff::declareTable(SerializableClassTable<MonitoringSlipOff>& table)
{
    // A newly built watch starts with a drop of 50, while setDefault puts 5. In both cases the low
    // limit is -1, so the drop is what counts.
    table.name("MonitoringSlipOff")
        .numbersWithin(0.0)
        .attribute(1, "rSlipOffAngle", &MonitoringSlipOff::rSlipOffAngle, 10.0)
        .attribute(2, "rSlipOffAngleThreshold", &MonitoringSlipOff::rSlipOffAngleThreshold, 0.0)
        .attribute(3, "rTorqueDrop", &MonitoringSlipOff::rTorqueDrop, 50.0)
        .attribute(4, "rTorqueLowLimit", &MonitoringSlipOff::rTorqueLowLimit, -1.0)
        .attribute(5, "bIsAtPeak", &MonitoringSlipOff::bIsAtPeak, false);
}

ConditionParameter MonitoringSlipOff::parameterById(int32_t id) const
{
    auto& self = const_cast<MonitoringSlipOff&>(*this);
    // bIsAtPeak has no id here and is not touched by check; it is reached through its attribute
    // alone.
    switch (id) {
    case 535:
        return ConditionParameter::real(self.rSlipOffAngle);
    case 536:
        return ConditionParameter::real(self.rSlipOffAngleThreshold);
    case 537:
        return ConditionParameter::real(self.rTorqueDrop);
    case 564:
        return ConditionParameter::real(self.rTorqueLowLimit);
    default:
        return ConditionParameter::none();
    }
}

void MonitoringSlipOff::setDefault(const ToolParameters& tool, bool)
{
    rSlipOffAngle = 10.0;
    rSlipOffAngleThreshold = 0.05 * tool.getToolMaximumTorque();
    rTorqueDrop = 5.0;
    rTorqueLowLimit = -1.0;
    bIsAtPeak = false;
}

void MonitoringSlipOff::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
                              CheckReport& report, bool reportOk)
{
    ConditionCheck c(*this, "MonitoringSlipOff", "check", getStepType(), result, report, reportOk);
    // Leaving here means that such a tool gets the refusal and no findings about single values.
    if (ConditionCheck::isWinchTool(tool)) {
        c.refuseWinchTool("Option not authorized for ZARKO tool");
        return;
    }
    const double removeLimit = spindle.getItsMeasurementControl().getRRemoveFastenerTorqueLimit();
    const double t = std::min(tool.getToolMaximumTorque(), removeLimit);
    // Half is the middle of the context torques and m a tenth of it: torques of 60 and 40 advise a
    // threshold between 5 and 50.
    const double half = (getRCtxMaxTorque() + getRCtxMinTorque()) / 2.0;
    const double m = half / 10.0;
    const int32_t error = Loggable::ERROR;
    // The advisory findings carry 0x1 but are logged at error level like the log calls further
    // down.
    c.run({"SlipOffAngleThreshold: ", 536, rSlipOffAngleThreshold, 3, 0.0, t},
          {CheckTest::above(t, 0x100, 0.0, t, " must be <= "),
           CheckTest::above(half, 0x1, m, half, " should be <= ").loggedAt(error),
           CheckTest::below(0.0, 0x100, 0.0, t, " must be >= "),
           CheckTest::below(m, 0x1, m, half, " should be >= ").loggedAt(error)});
    const double limit = ConditionCheck::valueLimit(tool);
    c.run({"SlipOffAngle: ", 535, rSlipOffAngle, 1, 0.0, limit},
          {CheckTest::above(limit, 0x200, 0.0, limit, " must be <= "),
           CheckTest::below(0.0, 0x200, 0.0, limit, " must be >= "), CheckTest::above(50.0, 0x2, 5.0, 50.0),
           CheckTest::below(5.0, 0x2, 5.0, 50.0)});
    // Any drop other than -1 is judged as a drop, even a negative one: -5 gets 0x100 and does not
    // lead to the low limit.
    if (!isAlmostEqual(rTorqueDrop, -1.0, ConditionCheck::kTolerance)) {
        c.run({"TorqueDrop: ", 537, rTorqueDrop, 3, 0.0, 100.0},
              {CheckTest::above(100.0, 0x100, 0.0, 100.0, " must be <= "),
               CheckTest::below(0.0, 0x100, 0.0, 100.0, " must be >= "), CheckTest::above(80.0, 0x1, 5.0, 80.0),
               CheckTest::below(5.0, 0x1, 5.0, 80.0)});
        // With a drop in use the low limit is not judged, whatever it holds.
        return;
    }
    // This just logs; the checks go on. With a threshold of 2.5, the low limit of -1 then reaches
    // the last run and gets 0x100 for being below 0.
    if (isAlmostEqual(rTorqueLowLimit, -1.0, ConditionCheck::kTolerance))
        c.log(error, "Both rTorqueLowLimit and rTorqueDrop are equal to -1");
    // All four numbers pass through r3 first, so the comparison and the logged text work with the
    // same values.
    const double low = ConditionCheck::r3(rTorqueLowLimit);
    const double threshold = ConditionCheck::r3(rSlipOffAngleThreshold);
    const double toolMax = ConditionCheck::r3(tool.getToolMaximumTorque());
    const double removal = ConditionCheck::r3(removeLimit);
    // The bounds differ in strictness: a low limit equal to the threshold is refused, one equal to
    // the tool's maximum or to the removal limit is not. With a threshold of 5, a limit of 5 fails
    // and 4 goes on to the run below.
    if (isGreaterOrEqual(low, threshold, ConditionCheck::kTolerance) || ConditionCheck::greater(low, toolMax)
        || ConditionCheck::greater(low, removal)) {
        c.log(error, OMString::format("TorqueLowLimit: %.10g must be < %.10g and <= %.10g and <= %.10g", low, threshold,
                                      toolMax, removal));
        // One finding stands for all three upper bounds; its range names the threshold only.
        c.add(0x100, 564, ConditionCheck::kCheckInfo, 0.0, threshold);
    } else {
        // The upper side is settled by now, so just the lower bound is left to test.
        c.run({"TorqueLowLimit: ", 564, rTorqueLowLimit, 3, 0.0, threshold},
              {CheckTest::below(0.0, 0x100, 0.0, threshold, " must be >= ")});
    }
}

SERIALIZABLE_TABLE_INSTANCE(MonitoringSlipOff)
