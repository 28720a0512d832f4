#include "conditions/MonitoringRehit.h"

#include "conditions/ConditionCheck.h"
#include "conditions/StopCondition.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>

void MonitoringRehit::declareTable(SerializableClassTable<MonitoringRehit>& table)
{
    table.name("MonitoringRehit")
        .numbersWithin(0.0)
        .attribute(1, "rRehitAngle", &MonitoringRehit::rRehitAngle, 3.0)
        .attribute(2, "rRehitThreshold", &MonitoringRehit::rRehitThreshold, 0.0)
        .attribute(3, "rRehitTorque", &MonitoringRehit::rRehitTorque, 0.0);
}

ConditionParameter MonitoringRehit::parameterById(int32_t id) const
{
    auto& self = const_cast<MonitoringRehit&>(*this);
    switch (id) {
    case 522:
        return ConditionParameter::real(self.rRehitAngle);
    case 523:
        return ConditionParameter::real(self.rRehitThreshold);
    case 524:
        return ConditionParameter::real(self.rRehitTorque);
    default:
        return ConditionParameter::none();
    }
}

void MonitoringRehit::setDefault(const ToolParameters& tool, bool)
{
    rRehitAngle = 3.0;
    rRehitThreshold = 0.05 * tool.getToolMaximumTorque();
    rRehitTorque = 0.1 * tool.getToolMaximumTorque();
}

void MonitoringRehit::check(const ToolParameters&, const CycleParameterPerSpindle&, int32_t&, CheckReport&, bool)
{
}
