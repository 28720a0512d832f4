#include "conditions/Monitoring2ndPartAngle.h"

#include "conditions/ConditionCheck.h"
#include "conditions/StopCondition.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>

void Monitoring2ndPartAngle::declareTable(SerializableClassTable<Monitoring2ndPartAngle>& table)
{
    table.name("Monitoring2ndPartAngle")
        .numbersWithin(0.0)
        .attribute(1, "rCrossOverTorque", &Monitoring2ndPartAngle::rCrossOverTorque, 0.0)
        .attribute(2, "rMaxAngle1", &Monitoring2ndPartAngle::rMaxAngle1, 0.0)
        .attribute(3, "rMaxAngle2", &Monitoring2ndPartAngle::rMaxAngle2, 0.0)
        .attribute(4, "rMinAngle1", &Monitoring2ndPartAngle::rMinAngle1, 0.0)
        .attribute(5, "rMinAngle2", &Monitoring2ndPartAngle::rMinAngle2, 0.0);
}

ConditionParameter Monitoring2ndPartAngle::parameterById(int32_t id) const
{
    auto& self = const_cast<Monitoring2ndPartAngle&>(*this);
    switch (id) {
    case 502:
        return ConditionParameter::real(self.rCrossOverTorque);
    case 503:
        return ConditionParameter::real(self.rMaxAngle1);
    case 504:
        return ConditionParameter::real(self.rMaxAngle2);
    case 505:
        return ConditionParameter::real(self.rMinAngle1);
    case 507:
        return ConditionParameter::real(self.rMinAngle2);
    default:
        return ConditionParameter::none();
    }
}

void Monitoring2ndPartAngle::setDefault(const ToolParameters& tool, bool)
{
    rCrossOverTorque = 0.05 * tool.getToolMaximumTorque();
    rMaxAngle1 = 200.0;
    rMaxAngle2 = 400.0;
    rMinAngle1 = 100.0;
    rMinAngle2 = 300.0;
}

void Monitoring2ndPartAngle::check(const ToolParameters&, const CycleParameterPerSpindle&, int32_t&, CheckReport&, bool)
{
}
