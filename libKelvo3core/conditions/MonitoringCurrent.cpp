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
    rMaxCurrent = 60.0;
    rMinCurrent = 0.0;
    tEnumCurrentMode = 0;
    tEnumCurrentMonitoring = 2;
}

void MonitoringCurrent::check(const ToolParameters&, const CycleParameterPerSpindle&, int32_t&, CheckReport&, bool)
{
}
