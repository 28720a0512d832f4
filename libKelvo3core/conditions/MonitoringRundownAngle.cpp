#include "conditions/MonitoringRundownAngle.h"

#include "conditions/ConditionCheck.h"
#include "conditions/StopCondition.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>

void MonitoringRundownAngle::declareTable(SerializableClassTable<MonitoringRundownAngle>& table)
{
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
    rRundownAngleThreshold = 0.05 * tool.getToolMaximumTorque();
    rRundownCompleteTorque = 0.1 * tool.getToolMaximumTorque();
    rRundownMaxAngle = 200.0;
    rRundownMinAngle = 100.0;
}

void MonitoringRundownAngle::check(const ToolParameters&, const CycleParameterPerSpindle&, int32_t&, CheckReport&, bool)
{
}
