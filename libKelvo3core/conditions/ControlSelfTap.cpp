#include "conditions/ControlSelfTap.h"

#include "toolparams/ToolParameters.h"

void ControlSelfTap::declareTable(SerializableClassTable<ControlSelfTap>& table)
{
    table.name("ControlSelfTap").numbersWithin(0.0)
        .attribute(101, "rEndAngle", &ControlSelfTap::rEndAngle, 0.0)
        .attribute(102, "rFadeOutAngle", &ControlSelfTap::rFadeOutAngle, 0.0)
        .attribute(103, "rMaxSelfTap1", &ControlSelfTap::rMaxSelfTap1, 0.0)
        .attribute(104, "rMaxSelfTap2", &ControlSelfTap::rMaxSelfTap2, 0.0)
        .attribute(105, "rMaxSelfTapAngle1", &ControlSelfTap::rMaxSelfTapAngle1, 0.0)
        .attribute(106, "rMaxSelfTapAngle2", &ControlSelfTap::rMaxSelfTapAngle2, 0.0)
        .attribute(107, "rMinSelfTap1", &ControlSelfTap::rMinSelfTap1, 0.0)
        .attribute(108, "rMinSelfTap2", &ControlSelfTap::rMinSelfTap2, 0.0)
        .attribute(109, "rMinSelfTapAngle1", &ControlSelfTap::rMinSelfTapAngle1, 0.0)
        .attribute(110, "rMinSelfTapAngle2", &ControlSelfTap::rMinSelfTapAngle2, 0.0)
        .attribute(111, "rSelfTapThreshold", &ControlSelfTap::rSelfTapThreshold, 0.0)
        .attribute(112, "rSelfTapThreshold1", &ControlSelfTap::rSelfTapThreshold1, 0.0)
        .attribute(113, "rSelfTapThreshold2", &ControlSelfTap::rSelfTapThreshold2, 0.0)
        .attribute(114, "rStartAngle", &ControlSelfTap::rStartAngle, 0.0)
        .attribute(115, "rTargetTorque", &ControlSelfTap::rTargetTorque, 0.0);
}

void ControlSelfTap::setDefault(const ToolParameters& tool, bool flag)
{
    setRAbortAngle(0.0);
    setRAbortTorque(tool.getToolMaximumTorque());
    rEndAngle = rFadeOutAngle = rMaxSelfTap1 = rMaxSelfTap2 = rMaxSelfTapAngle1 = rMaxSelfTapAngle2 = 0.0;
    rMinSelfTap1 = rMinSelfTap2 = rMinSelfTapAngle1 = rMinSelfTapAngle2 = 0.0;
    rSelfTapThreshold = rSelfTapThreshold1 = rSelfTapThreshold2 = rStartAngle = rTargetTorque = 0.0;
    setDefaultEmbeddedMonitorings(tool, flag);
    setDefaultAdditionalMonitorings(tool, flag);
}
