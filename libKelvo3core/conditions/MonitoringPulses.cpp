/*
 * Holds a minimum and a maximum number of pulses, which can be stored, reset and read by id. Since
 * check adds nothing, even a minimum above the maximum goes through without a finding.
 */
#include "conditions/MonitoringPulses.h"

#include "conditions/ConditionCheck.h"
#include "conditions/StopCondition.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>

void MonitoringPulses::declareTable(SerializableClassTable<MonitoringPulses>& table)
{
    // The numbers do not follow the order of the lines: the minimum is 1 and the maximum 2, just
    // as their read ids are 565 and 566.
    table.name("MonitoringPulses")
        .numbersWithin(0.0)
        .attribute(2, "MaxNbPulses", &MonitoringPulses::MaxNbPulses, 99u)
        .attribute(1, "MinNbPulses", &MonitoringPulses::MinNbPulses, 0u);
}

ConditionParameter MonitoringPulses::parameterById(int32_t id) const
{
    auto& self = const_cast<MonitoringPulses&>(*this);
    switch (id) {
    case 566:
        return ConditionParameter::unsignedInteger(self.MaxNbPulses);
    case 565:
        return ConditionParameter::unsignedInteger(self.MinNbPulses);
    default:
        return ConditionParameter::none();
    }
}

void MonitoringPulses::setDefault(const ToolParameters&, bool)
{
    // Same values as in the table, so the tool has no influence.
    MaxNbPulses = 99;
    MinNbPulses = 0;
}

// Any pair of pulse numbers is accepted; nothing here judges them.
void MonitoringPulses::check(const ToolParameters&, const CycleParameterPerSpindle&, int32_t&, CheckReport&, bool) {}

SERIALIZABLE_TABLE_INSTANCE(MonitoringPulses)
