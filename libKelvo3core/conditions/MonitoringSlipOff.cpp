#include "conditions/MonitoringSlipOff.h"

#include "conditions/ConditionCheck.h"
#include "conditions/StopCondition.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>

void MonitoringSlipOff::declareTable(SerializableClassTable<MonitoringSlipOff>& table)
{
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

void MonitoringSlipOff::check(const ToolParameters&, const CycleParameterPerSpindle&, int32_t&, CheckReport&, bool)
{
}
