#include "conditions/ControlResidualTorqueAngle.h"

#include "toolparams/ToolParameters.h"

void ControlResidualTorqueAngle::declareTable(SerializableClassTable<ControlResidualTorqueAngle>& table)
{
    table.name("ControlResidualTorqueAngle").numbersWithin(0.0);
}

void ControlResidualTorqueAngle::setDefault(const ToolParameters& tool, bool flag)
{
    // Its abort limits keep their values.
    setDefaultEmbeddedMonitorings(tool, flag);
    setDefaultAdditionalMonitorings(tool, flag);
}
