/*
 * Stores one torque-ratio limit, reachable as attribute 1 or parameter id 555, and accepts
 * whatever value it holds.
 */
#include "conditions/MonitoringTorqueRatio.h"

#include "conditions/ConditionCheck.h"
#include "conditions/StopCondition.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>

void MonitoringTorqueRatio::declareTable(SerializableClassTable<MonitoringTorqueRatio>& table)
{
    table.name("MonitoringTorqueRatio")
        .numbersWithin(0.0)
        .attribute(1, "rTorqueRatioLimit", &MonitoringTorqueRatio::rTorqueRatioLimit, 1.0);
}

ConditionParameter MonitoringTorqueRatio::parameterById(int32_t id) const
{
    // Needed so that the parameter can refer to the member and be written through.
    auto& self = const_cast<MonitoringTorqueRatio&>(*this);
    switch (id) {
    case 555:
        return ConditionParameter::real(self.rTorqueRatioLimit);
    default:
        return ConditionParameter::none();
    }
}

void MonitoringTorqueRatio::setDefault(const ToolParameters&, bool)
{
    // This differs from the 1.0 declared in the table, so the starting value depends on which of
    // the two defaults was applied last.
    rTorqueRatioLimit = 0.0;
}

// The torque ratio has no bound to judge against.
void MonitoringTorqueRatio::check(const ToolParameters&, const CycleParameterPerSpindle&, int32_t&, CheckReport&, bool)
{
}

SERIALIZABLE_TABLE_INSTANCE(MonitoringTorqueRatio)
