#include "conditions/MonitoringStickSlip.h"

#include "conditions/ConditionCheck.h"
#include "conditions/StopCondition.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>

void MonitoringStickSlip::declareTable(SerializableClassTable<MonitoringStickSlip>& table)
{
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
    iNbSlips = 5;
    rStickSlipMonitoringThreshold = 0.05 * tool.getToolMaximumTorque();
}

void MonitoringStickSlip::check(const ToolParameters&, const CycleParameterPerSpindle&, int32_t&, CheckReport&, bool)
{
}
