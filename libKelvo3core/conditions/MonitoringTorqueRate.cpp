#include "conditions/MonitoringTorqueRate.h"

#include "conditions/ConditionCheck.h"
#include "conditions/StopCondition.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>

void MonitoringTorqueRate::declareTable(SerializableClassTable<MonitoringTorqueRate>& table)
{
    table.name("MonitoringTorqueRate")
        .numbersWithin(0.0)
        .attribute(1, "rAbortMaxTorqueRate", &MonitoringTorqueRate::rAbortMaxTorqueRate, 0.0)
        .attribute(2, "rAbortMinTorqueRate", &MonitoringTorqueRate::rAbortMinTorqueRate, 0.0)
        .attribute(3, "uiTorqueRateSamplesNb", &MonitoringTorqueRate::uiTorqueRateSamplesNb, 16u)
        .attribute(4, "rTorqueRateThreshold", &MonitoringTorqueRate::rTorqueRateThreshold, 0.0)
        .attribute(5, "bBackwardTorqueRate", &MonitoringTorqueRate::bBackwardTorqueRate, false)
        .attribute(6, "uiTorqueRateBackAngle", &MonitoringTorqueRate::uiTorqueRateBackAngle, 60u);
}

ConditionParameter MonitoringTorqueRate::parameterById(int32_t id) const
{
    auto& self = const_cast<MonitoringTorqueRate&>(*this);
    switch (id) {
    case 545:
        return ConditionParameter::real(self.rAbortMaxTorqueRate);
    case 546:
        return ConditionParameter::real(self.rAbortMinTorqueRate);
    case 548:
        return ConditionParameter::unsignedInteger(self.uiTorqueRateSamplesNb);
    case 562:
        return ConditionParameter::real(self.rTorqueRateThreshold);
    case 567:
        return ConditionParameter::boolean(self.bBackwardTorqueRate);
    case 568:
        return ConditionParameter::unsignedInteger(self.uiTorqueRateBackAngle);
    default:
        return ConditionParameter::none();
    }
}

void MonitoringTorqueRate::setDefault(const ToolParameters& tool, bool)
{
    rAbortMaxTorqueRate = 0.0;
    rAbortMinTorqueRate = 0.0;
    uiTorqueRateSamplesNb = 16;
    rTorqueRateThreshold = getStopConditionType() == 10 ? 0.05 * tool.getToolMaximumTorque() : 0.0;
    bBackwardTorqueRate = false;
    uiTorqueRateBackAngle = 60;
}

void MonitoringTorqueRate::check(const ToolParameters&, const CycleParameterPerSpindle&, int32_t&, CheckReport&, bool)
{
}
