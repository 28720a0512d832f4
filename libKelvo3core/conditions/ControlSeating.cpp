#include "conditions/ControlSeating.h"

#include "conditions/ConditionCheck.h"
#include "toolparams/ToolParameters.h"

namespace {
const SerializableEnumCheck kOffsetCheck{-2, 3, "Enum_TORQUE_RATE_OFFSET", "Enum_TORQUE_RATE_OFFSET_NO"};
}

void ControlSeating::declareTable(SerializableClassTable<ControlSeating>& table)
{
    // The offset mode is read back in the width it is written in, so that the binary form stays in step.
    table.name("ControlSeating")
        .numbersWithin(0.0)
        .attribute(301, "rDelay", &ControlSeating::rDelay, 0.0)
        .checked<int32_t>(302, "tOffsetMode", &ControlSeating::tOffsetMode, int32_t{Enum_TORQUE_RATE_OFFSET_NO},
                          kOffsetCheck);
}

void ControlSeating::setDefault(const ToolParameters& tool, bool flag)
{
    rDelay = 0.0;
    tOffsetMode = Enum_TORQUE_RATE_OFFSET_NO;
    setRAbortTorque(tool.getToolMaximumTorque());
    setDefaultEmbeddedMonitorings(tool, flag);
    getItsMonitoringTorqueRate()->setDefault(tool, flag);
    setDefaultAdditionalMonitorings(tool, flag);
    ControlTorqueRate::setDefault(tool, flag);
    setRTargetTorqueRate(0.0001);
    setRAbortAngle(1000.0);
}

void ControlSeating::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
                           CheckReport& report, bool reportOk)
{
    const double limit = ConditionCheck::valueLimit(tool);
    MonitoringAngle& angle = *getItsMonitoringAngle();
    MonitoringTorque& torque = *getItsMonitoringTorque();
    ConditionCheck c(*this, "ControlSeating", "ControlSeating::check", getStepType(), result, report, reportOk);
    if (ConditionCheck::isWinchTool(tool)) {
        c.refuseWinchTool("Tightening Step not authorized for ZARKO tool");
    } else {
        c.run({"AngleDelay: ", 442, rDelay, 1, 0.0, limit},
              {CheckTest::above(limit, 0x200, 0.0, limit), CheckTest::below(0.0, 0x200, 0.0, limit)});
        angle.setRCtxAbortAngle(getRAbortAngle());
        angle.setRCtxAbortTorque(getRAbortTorque());
        torque.setRCtxAbortTorque(getRAbortTorque());
        angle.check(tool, spindle, result, report, reportOk);
        torque.check(tool, spindle, result, report, reportOk);
    }
    // The window follows the tool each time the seating step is checked.
    MonitoringTorqueRate& rate = *getItsMonitoringTorqueRate();
    const double r = MonitoringTorqueRate::getTorqueRateLimit(tool);
    rate.setRAbortMaxTorqueRate(r);
    rate.setRAbortMinTorqueRate(-r);
    rate.setRCtxAngleThreshold(angle.getRAngleThreshold());
    ControlTorqueRate::check(tool, spindle, result, report, reportOk);
}

ConditionParameter ControlSeating::familyParameterById(int32_t id) const
{
    auto& self = const_cast<ControlSeating&>(*this);
    switch (id) {
    case 442:
        return ConditionParameter::real(self.rDelay);
    case 443:
        return ConditionParameter::integer(self.tOffsetMode).storedWithin(kOffsetCheck.lower, kOffsetCheck.upper);
    default:
        return ControlTorqueRate::familyParameterById(id);
    }
}

SERIALIZABLE_TABLE_INSTANCE(ControlSeating)
