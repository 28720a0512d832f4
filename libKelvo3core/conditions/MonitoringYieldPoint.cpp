#include "conditions/MonitoringYieldPoint.h"

#include "conditions/ConditionCheck.h"
#include "conditions/StopCondition.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>

void MonitoringYieldPoint::declareTable(SerializableClassTable<MonitoringYieldPoint>& table)
{
    table.name("MonitoringYieldPoint")
        .numbersWithin(0.0)
        .attribute(1, "rAbortMaxTorqueRate", &MonitoringYieldPoint::rAbortMaxTorqueRate, 0.0)
        .attribute(2, "rAbortMinTorqueRate", &MonitoringYieldPoint::rAbortMinTorqueRate, 0.0)
        .attribute(3, "rTargetPlasticAngle", &MonitoringYieldPoint::rTargetPlasticAngle, 0.0)
        .attribute(4, "rTorqueRateSamplesNb", &MonitoringYieldPoint::rTorqueRateSamplesNb, 16.0)
        .attribute(5, "rYieldRatio", &MonitoringYieldPoint::rYieldRatio, 50.0)
        .attribute(6, "tEnumYieldPointMonitoring", &MonitoringYieldPoint::tEnumYieldPointMonitoring, 2)
        .attribute(7, "tEnumYieldRatio", &MonitoringYieldPoint::tEnumYieldRatio, 0);
}

ConditionParameter MonitoringYieldPoint::parameterById(int32_t id) const
{
    auto& self = const_cast<MonitoringYieldPoint&>(*this);
    switch (id) {
    case 545:
        return ConditionParameter::real(self.rAbortMaxTorqueRate);
    case 546:
        return ConditionParameter::real(self.rAbortMinTorqueRate);
    case 550:
        return ConditionParameter::real(self.rTargetPlasticAngle);
    case 548:
        return ConditionParameter::real(self.rTorqueRateSamplesNb);
    case 552:
        return ConditionParameter::real(self.rYieldRatio);
    case 553:
        return ConditionParameter::integer(self.tEnumYieldPointMonitoring, 2);
    case 554:
        return ConditionParameter::integer(self.tEnumYieldRatio, 1);
    default:
        return ConditionParameter::none();
    }
}

void MonitoringYieldPoint::setDefault(const ToolParameters&, bool)
{
    rAbortMaxTorqueRate = 0.0;
    rAbortMinTorqueRate = 0.0;
    rTargetPlasticAngle = 0.0;
    rTorqueRateSamplesNb = 16.0;
    rYieldRatio = 0.0;
    tEnumYieldPointMonitoring = 2;
    tEnumYieldRatio = 0;
}

void MonitoringYieldPoint::check(const ToolParameters&, const CycleParameterPerSpindle&, int32_t&, CheckReport&, bool)
{
}
