#include "conditions/ControlPrevailing.h"

#include "toolparams/ToolParameters.h"

void ControlPrevailing::declareTable(SerializableClassTable<ControlPrevailing>& table)
{
    table.name("ControlPrevailing").numbersWithin(0.0)
        .attribute(101, "bDisplayOnNok", &ControlPrevailing::bDisplayOnNok, false)
        .attribute(102, "rAbortTorqueMax", &ControlPrevailing::rAbortTorqueMax, 0.0)
        .attribute(103, "rAbortTorqueMin", &ControlPrevailing::rAbortTorqueMin, 0.0)
        .attribute(104, "rBackAngle1", &ControlPrevailing::rBackAngle1, 0.0)
        .attribute(105, "rBackAngle2", &ControlPrevailing::rBackAngle2, 0.0)
        .attribute(106, "rEndValue", &ControlPrevailing::rEndValue, 0.0)
        .attribute(107, "rPrevailingThreshold", &ControlPrevailing::rPrevailingThreshold, 0.0)
        .attribute(108, "rPrevailingTorqueConstantValue", &ControlPrevailing::rPrevailingTorqueConstantValue, 0.0)
        .attribute(109, "rStartValue", &ControlPrevailing::rStartValue, 0.0)
        .attribute(110, "rTargetTorque", &ControlPrevailing::rTargetTorque, 0.0)
        .attribute(111, "tEnumEnd", &ControlPrevailing::tEnumEnd, 0)
        .attribute(112, "tEnumPrevailingTorqueOffset", &ControlPrevailing::tEnumPrevailingTorqueOffset, 0)
        .attribute(113, "tEnumResult", &ControlPrevailing::tEnumResult, 3)
        .attribute(114, "tEnumStart", &ControlPrevailing::tEnumStart, 0)
        .attribute(115, "tPrevailingTorqueOffsetValue", &ControlPrevailing::tPrevailingTorqueOffsetValue, 0)
        .attribute(116, "tPrevailingOffsetLevelType", &ControlPrevailing::tPrevailingOffsetLevelType, 2)
        .attribute(117, "rAngleDelay", &ControlPrevailing::rAngleDelay, 0.0)
        .attribute(118, "uiAngularSample", &ControlPrevailing::uiAngularSample, 16u);
}

void ControlPrevailing::setDefault(const ToolParameters& tool, bool flag)
{
    bDisplayOnNok = false;
    tEnumEnd = 0;
    tEnumStart = 0;
    rPrevailingTorqueConstantValue = 0.0;
    tEnumPrevailingTorqueOffset = 0;
    tEnumResult = 3;
    tPrevailingTorqueOffsetValue = 0;
    tPrevailingOffsetLevelType = 2;
    rAbortTorqueMin = 0.0;
    rBackAngle1 = 0.0;
    rBackAngle2 = 300.0;
    rStartValue = 0.0;
    rEndValue = 500.0;
    setRAbortAngle(1000.0);
    uiAngularSample = 16;
    rAngleDelay = 0.0;
    const double t = tool.getToolMaximumTorque();
    rPrevailingThreshold = 0.05 * t;
    rTargetTorque = 0.5 * t;
    setRAbortTorque(t);
    rAbortTorqueMax = t;
    if (tool.isPulseSupported()) {
        const double c = tool.getToolContinuousTorque(true);
        rPrevailingThreshold = 0.05 * c;
        setRAbortTorque(c);
        rAbortTorqueMax = c;
    }
    setDefaultEmbeddedMonitorings(tool, flag);
    setDefaultAdditionalMonitorings(tool, flag);
}
