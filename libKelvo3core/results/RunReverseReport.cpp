#include "results/RunReverseReport.h"

#include "results/OwnedObjects.h"
#include "results/ResultEnumerations.h"
#include "toolparams/ToolParameters.h"
#include "toolparams/VELUStatus.h"

#include <cmath>

void RunReverseReport::declareTable(SerializableClassTable<RunReverseReport>& table)
{
    // Angle, current and torque equal within 0.0001.
    table.name("RunReverseReport")
        .attribute(1, "bRunReverseDone", &RunReverseReport::bRunReverseDone, false)
        .attribute(2, "rAngle", &RunReverseReport::rAngle, 0.0)
        .tolerance(0.0001)
        .attribute(3, "rCurrent", &RunReverseReport::rCurrent, 0.0)
        .tolerance(0.0001)
        .attribute(4, "rTorque", &RunReverseReport::rTorque, 0.0)
        .tolerance(0.0001)
        .attribute(6, "iPulseCount", &RunReverseReport::iPulseCount, -1)
        .checked<int16_t>(5, "tEnumStopSource", &RunReverseReport::tEnumStopSource, Enum_STOP_SOURCE_UNKNOW,
                          {-2, 37, "Enum_STOP_SOURCE", "Enum_STOP_SOURCE_UNKNOW"})
        .composition("itsToolDefault", &RunReverseReport::itsToolDefault)
        .composition("itsDriveDefault", &RunReverseReport::itsDriveDefault);
}

void RunReverseReport::copyValuesTo(RunReverseReport* target) const
{
    if (target == nullptr || target == this)
        return;
    target->resetToDefault();
    target->copyAttributesFrom(*this);
}

void RunReverseReport::setItsToolDefault(ToolError* record)
{
    itsToolDefault.reset(record);
}

void RunReverseReport::setItsDriveDefault(DriveError* record)
{
    itsDriveDefault.reset(record);
}

int32_t RunReverseReport::convert(const ToolParameters& tool, const VELUStatus& toolStatus, const int32_t* raw)
{
    if (raw == nullptr)
        return 0;
    bRunReverseDone = raw[4] != 0;
    iPulseCount = raw[6];
    if (toolStatus.getItsToolDefault().isReportable())
        OwnedObjects::follow(itsToolDefault.slot(), &toolStatus.getItsToolDefault());
    if (toolStatus.getItsDriveDefault().isReportable(false))
        OwnedObjects::follow(itsDriveDefault.slot(), &toolStatus.getItsDriveDefault());
    tEnumStopSource = raw[0];
    const int32_t rawTorque = raw[1];
    rTorque = tool.getOSKATorque(rawTorque, 0.0);
    rAngle = tool.getOSKAAngle(raw[2]);
    rCurrent = tool.getOSKACurrent(raw[3]);
    return 0;
}

SERIALIZABLE_TABLE_INSTANCE(RunReverseReport)
