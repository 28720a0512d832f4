/*
 * Checks a number of slips and the torque threshold that goes with it. Winch tools are refused
 * first and get no findings about single values. Both values have a permitted range, reported with
 * 0x100, and an advised one, reported with 0x1. The advised threshold depends on the context
 * torques, so the owner has to place them before the check.
 */
#include "conditions/MonitoringStickSlip.h"

#include "conditions/ConditionCheck.h"
#include "conditions/StopCondition.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>

void MonitoringStickSlip::declareTable(SerializableClassTable<MonitoringStickSlip>& table)
{
    // A new watch has 0 slips, which is permitted but below the advised 2; setDefault moves it to
    // 5.
    table.name("MonitoringStickSlip")
        .numbersWithin(0.0)
        .attribute(1, "iNbSlips", &MonitoringStickSlip::iNbSlips, 0)
        .attribute(2, "rStickSlipMonitoringThreshold", &MonitoringStickSlip::rStickSlipMonitoringThreshold, 0.0);
}

ConditionParameter MonitoringStickSlip::parameterById(int32_t id) const
{
    auto& self = const_cast<MonitoringStickSlip&>(*this);
    switch (id) {
    case 538:
        return ConditionParameter::integer(self.iNbSlips);
    case 539:
        return ConditionParameter::real(self.rStickSlipMonitoringThreshold);
    default:
        return ConditionParameter::none();
    }
}

void MonitoringStickSlip::setDefault(const ToolParameters& tool, bool)
{
    // 5 lies inside the advised range of 2 to 10.
    iNbSlips = 5;
    rStickSlipMonitoringThreshold = 0.05 * tool.getToolMaximumTorque();
}

void MonitoringStickSlip::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
                                CheckReport& report, bool reportOk)
{
    ConditionCheck c(*this, "MonitoringStickSlip", "MonitoringStickSlip::check", getStepType(), result, report,
                     reportOk);
    if (ConditionCheck::isWinchTool(tool)) {
        c.refuseWinchTool("Option not authorized for ZARKO tool");
        return;
    }
    // Whole numbers: above 99 is at least 100, above 10 at least 11.
    c.run({"NbSlips: ", 538, static_cast<double>(iNbSlips), 0, 0.0, 99.0},
          {CheckTest::above(99.0, 0x100, 0.0, 99.0), CheckTest::above(10.0, 0x1, 2.0, 10.0),
           CheckTest::below(0.0, 0x100, 0.0, 99.0), CheckTest::below(2.0, 0x1, 2.0, 10.0)});
    // The stricter limit wins: a tool of 50 with a removal limit of 20 permits thresholds up to
    // 20.
    const double t = std::min(tool.getToolMaximumTorque(),
                              spindle.getItsMeasurementControl().getRRemoveFastenerTorqueLimit());
    // The middle of the context torques, 25 for torques of 30 and 20. It is an advised upper limit
    // only; a low threshold draws no advice, just 0x100 once below 0. Where the middle lies above
    // t, as with 25 and 20, a threshold of 22 gets 0x100 without 0x1.
    const double half = (getRCtxMaxTorque() + getRCtxMinTorque()) / 2.0;
    c.run({"StickSlipMonitoringThreshold: ", 539, rStickSlipMonitoringThreshold, 3, 0.0, t},
          {CheckTest::above(t, 0x100, 0.0, t), CheckTest::above(half, 0x1, 0.0, half),
           CheckTest::below(0.0, 0x100, 0.0, t)});
}

SERIALIZABLE_TABLE_INSTANCE(MonitoringStickSlip)
