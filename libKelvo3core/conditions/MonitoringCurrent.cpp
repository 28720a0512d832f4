/*
 * Judges one of two sets of values, chosen by tEnumCurrentMode: current limits in mode 0, a torque
 * threshold with its tolerance in mode 1. The set not chosen is not looked at, and another mode
 * adds no finding. Mode 1 also needs the context torques, so the owner has to place them before
 * calling check. setDefault replaces the tool-independent start values with ones scaled to the
 * tool.
 */
#include "conditions/MonitoringCurrent.h"

#include "conditions/ConditionCheck.h"
#include "conditions/StopCondition.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>

void MonitoringCurrent::declareTable(SerializableClassTable<MonitoringCurrent>& table)
{
    table.name("MonitoringCurrent")
        .numbersWithin(0.0)
        .attribute(1, "rCurrentThreshold", &MonitoringCurrent::rCurrentThreshold, 0.0)
        .attribute(2, "rCurrentTolerance", &MonitoringCurrent::rCurrentTolerance, 0.0)
        .attribute(3, "rMaxCurrent", &MonitoringCurrent::rMaxCurrent, 0.0)
        .attribute(4, "rMinCurrent", &MonitoringCurrent::rMinCurrent, 0.0)
        .attribute(5, "tEnumCurrentMode", &MonitoringCurrent::tEnumCurrentMode, 0)
        .attribute(6, "tEnumCurrentMonitoring", &MonitoringCurrent::tEnumCurrentMonitoring, 2);
}

ConditionParameter MonitoringCurrent::parameterById(int32_t id) const
{
    // The cast lets the const method pass members on as non-const; nothing is changed here.
    auto& self = const_cast<MonitoringCurrent&>(*this);
    switch (id) {
    case 516:
        return ConditionParameter::real(self.rCurrentThreshold);
    case 517:
        return ConditionParameter::real(self.rCurrentTolerance);
    case 518:
        return ConditionParameter::real(self.rMaxCurrent);
    case 519:
        return ConditionParameter::real(self.rMinCurrent);
    case 520:
        // The second argument is the highest value that may be read: a mode of 2 answers none.
        return ConditionParameter::integer(self.tEnumCurrentMode, 1);
    case 521:
        return ConditionParameter::integer(self.tEnumCurrentMonitoring, 2);
    default:
        return ConditionParameter::none();
    }
}

void MonitoringCurrent::setDefault(const ToolParameters& tool, bool)
{
    rCurrentThreshold = 0.5 * tool.getToolMaximumTorque();
    rCurrentTolerance = 0.5 * tool.getToolMaximumTorque();
    // 60 is the lower of the two ceilings used by check, so this default fits battery tools and
    // others alike.
    rMaxCurrent = 60.0;
    rMinCurrent = 0.0;
    tEnumCurrentMode = 0;
    tEnumCurrentMonitoring = 2;
}

void MonitoringCurrent::check(const ToolParameters& tool, const CycleParameterPerSpindle&, int32_t& result,
                              CheckReport& report, bool reportOk)
{
    ConditionCheck c(*this, "MonitoringCurrent", "MonitoringCurrent::check", getStepType(), result, report, reportOk);
    if (tEnumCurrentMode == 0) {
        // A maximum of 80 passes on a battery tool and gets 0x400 on any other.
        const double imax = tool.isBatteryTool() ? 100.0 : 60.0;
        // Minimum and maximum are each held against the other, so a crossed pair is found twice:
        // with maximum 20 and minimum 30, both runs give 0x10.
        c.run({"MaxCurrent: ", 518, rMaxCurrent, 1, 0.0, imax},
              {CheckTest::above(imax, 0x400, 0.0, imax), CheckTest::below(0.0, 0x400, 0.0, imax),
               CheckTest::below(rMinCurrent, 0x10, rMinCurrent, imax)});
        c.run({"MinCurrent: ", 519, rMinCurrent, 1, 0.0, imax},
              {CheckTest::above(imax, 0x400, 0.0, imax), CheckTest::above(rMaxCurrent, 0x10, 0.0, rMaxCurrent),
               CheckTest::below(0.0, 0x400, 0.0, imax)});
    } else if (tEnumCurrentMode == 1) {
        const double t = tool.getToolMaximumTorque();
        // The sum is twice the middle of the torque window, so the advised band is 30 to 60
        // percent of that middle. For torques 12 and 8 the sum is 20 and the band runs from 3 to
        // 6. With both context torques at 0 the band shrinks to 0.
        const double window = getRCtxMaxTorque() + getRCtxMinTorque();
        const double wh = 0.3 * window;
        const double wl = 0.15 * window;
        c.run({"CurrentThreshold: ", 516, rCurrentThreshold, 3, 0.0, t},
              {CheckTest::above(t, 0x100, 0.0, t), CheckTest::above(wh, 0x1, wl, wh),
               CheckTest::below(0.0, 0x100, 0.0, t), CheckTest::below(wl, 0x1, wl, wh)});
        // The tolerance has no advised band; it must just lie between 0 and the tool's maximum
        // torque.
        c.run({"CurrentTolerance: ", 517, rCurrentTolerance, 3, 0.0, t},
              {CheckTest::above(t, 0x100, 0.0, t), CheckTest::below(0.0, 0x100, 0.0, t)});
    }
}

SERIALIZABLE_TABLE_INSTANCE(MonitoringCurrent)
