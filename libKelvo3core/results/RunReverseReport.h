// RunReverseReport: the outcome of the run reverse of one spindle: done flag, angle, current, torque, pulse
// count, what stopped it and, when the tool or the drive was in fault, a copy of the fault record (owned).
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"
#include "toolparams/DriveError.h"
#include "toolparams/ToolError.h"

class ToolParameters;
class VELUStatus;

class RunReverseReport : public SerializableTable<RunReverseReport, SerializableCompatiblePersistentItem> {
public:
    // Fields of a raw run-reverse record.
    static constexpr int kRawRunReverseFields = 7;

    RunReverseReport() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(RunReverseReport)

    static void declareTable(SerializableClassTable<RunReverseReport>& table);

    // Resets target and gives it this report's six values (not the fault records); null does nothing.
    void copyValuesTo(RunReverseReport* target) const;

    ToolError* getItsToolDefault() const { return itsToolDefault; }
    DriveError* getItsDriveDefault() const { return itsDriveDefault; }
    // Stores a fault record that this report then owns (the one held before is deleted).
    void setItsToolDefault(ToolError* record);
    void setItsDriveDefault(DriveError* record);

    // Fills the report from a raw run-reverse record of the tool (kRawRunReverseFields fields); returns 0.
    virtual int32_t convert(const ToolParameters& toolParameters, const VELUStatus& toolStatus,
                            const int32_t* rawRunReverse);

    MODEL_ATTRIBUTE(bool, bRunReverseDone, BRunReverseDone)
    MODEL_ATTRIBUTE(int32_t, iPulseCount, IPulseCount)
    MODEL_ATTRIBUTE(double, rAngle, RAngle)
    MODEL_ATTRIBUTE(double, rCurrent, RCurrent)
    MODEL_ATTRIBUTE(double, rTorque, RTorque)
    MODEL_ATTRIBUTE(int32_t, tEnumStopSource, TEnumStopSource)

private:
    SerializableOwnedPointer<ToolError> itsToolDefault;
    SerializableOwnedPointer<DriveError> itsDriveDefault;
};

SERIALIZABLE_TABLE_EXTERN(RunReverseReport)
