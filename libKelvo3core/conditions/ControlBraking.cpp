#include "conditions/ControlBraking.h"

#include "toolparams/ToolParameters.h"

void ControlBraking::declareTable(SerializableClassTable<ControlBraking>& table)
{
    table.name("ControlBraking").numbersWithin(0.0);
}

void ControlBraking::setDefault(const ToolParameters& tool, bool flag)
{
    setRAbortTorque(tool.getToolMaximumTorque());
    setRAbortAngle(1000.0);
    setDefaultEmbeddedMonitorings(tool, flag);
    setDefaultAdditionalMonitorings(tool, flag);
}
