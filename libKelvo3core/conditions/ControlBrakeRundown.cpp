#include "conditions/ControlBrakeRundown.h"

#include "toolparams/ToolParameters.h"

void ControlBrakeRundown::declareTable(SerializableClassTable<ControlBrakeRundown>& table)
{
    table.name("ControlBrakeRundown").numbersWithin(0.0)
        .attribute(101, "rTargetAngle", &ControlBrakeRundown::rTargetAngle, 0.0);
}

void ControlBrakeRundown::setDefault(const ToolParameters& tool, bool flag)
{
    rTargetAngle = 150.0;
    setRAbortTorque(tool.getToolMaximumTorque());
    setDefaultEmbeddedMonitorings(tool, flag);
    setDefaultAdditionalMonitorings(tool, flag);
}
