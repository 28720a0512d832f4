// VELUStatus: the live status of one tool: its trigger and start inputs, 24 V and accelerometer status,
// tightening counters with a partial counter and its threshold, battery level, its three fault records (tool,
// drive, cable; each written only while one of its flags is set) and its maintenance alarms (two from the
// start, read in place, written only while one is due at the next tightening).
// Not thread-safe: a plain value used by one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableOwnedList.h"
#include "serialization/SerializableTable.h"
#include "toolparams/CableError.h"
#include "toolparams/DriveError.h"
#include "toolparams/MaintenanceAlarm.h"
#include "toolparams/ToolError.h"
#include "utilities/TimeValue.h"

#include <cstdint>

class VELUStatus : public SerializableTable<VELUStatus, SerializableCompatiblePersistentItem> {
public:
    // The number of maintenance alarms of a tool.
    static constexpr uint32_t kMaintenanceAlarmCount = 2;

    VELUStatus();
    SERIALIZABLE_TABLE_COPY(VELUStatus)

    static void declareTable(SerializableClassTable<VELUStatus>& table);

    // The reset (also before reading): flags, counters, comment and date cleared, fault records cleared, every
    // alarm cleared and kept.

    // The alarms: appended, removed and deleted (only an alarm of this list), all deleted, all cleared.
    MaintenanceAlarm* newItsToolMaintenanceAlarm();
    void removeItsToolMaintenanceAlarm(MaintenanceAlarm* alarm);
    void clearItsToolMaintenanceAlarm();
    void resetMaintenanceAlarms();
    // The alarm at the 0-based index (the first for any index below 1), null past the end.
    MaintenanceAlarm* getMaintenanceAlarm(int32_t index) const;
    uint32_t getNbMaintenanceAlarm() const { return kMaintenanceAlarmCount; }
    const SerializableOwnedList<MaintenanceAlarm>& getItsToolMaintenanceAlarm() const
    {
        return itsToolMaintenanceAlarm;
    }

    // Alarm 0 or 1 due at the tool's tightening counter (false for another index or a missing alarm).
    bool isMaintenanceAlarmDue(int32_t index) const;
    // Some alarm due at the next tightening (the counter plus one).
    bool isAnyMaintenanceAlarmDue() const;
    // The partial count (tool counter minus its base) beyond a threshold that is set.
    bool isPartialThresholdExceeded() const;
    // The drive record reportable (with the same argument), or else the tool record reportable.
    bool hasReportableFault(bool ignoreDriveEnableOff) const;

    ToolError& getItsToolDefault() { return itsToolDefault; }
    const ToolError& getItsToolDefault() const { return itsToolDefault; }
    DriveError& getItsDriveDefault() { return itsDriveDefault; }
    const DriveError& getItsDriveDefault() const { return itsDriveDefault; }
    CableError& getItsCableDefault() { return itsCableDefault; }
    const CableError& getItsCableDefault() const { return itsCableDefault; }

    TimeValue& getTPartialToolTighteningCounterDate() { return tPartialToolTighteningCounterDate; }
    const TimeValue& getTPartialToolTighteningCounterDate() const { return tPartialToolTighteningCounterDate; }
    void setTPartialToolTighteningCounterDate(const TimeValue& date) { tPartialToolTighteningCounterDate = date; }

    MODEL_ATTRIBUTE(bool, b24VStatus, B24VStatus)
    MODEL_ATTRIBUTE(bool, bToolDirectionTrigger, BToolDirectionTrigger)
    MODEL_ATTRIBUTE(bool, bToolFrontTriggerStart, BToolFrontTriggerStart)
    MODEL_ATTRIBUTE(bool, bToolMainTriggerStart, BToolMainTriggerStart)
    MODEL_ATTRIBUTE(bool, bToolMiddleCourseStart, BToolMiddleCourseStart)
    MODEL_ATTRIBUTE(uint32_t, uiDriveTighteningCounter, UiDriveTighteningCounter)
    MODEL_ATTRIBUTE(uint32_t, uiToolTighteningCounter, UiToolTighteningCounter)
    MODEL_ATTRIBUTE(uint32_t, uiPartialToolTighteningCounter, UiPartialToolTighteningCounter)
    MODEL_ATTRIBUTE(OMString, sPartialToolTighteningCounterComment, SPartialToolTighteningCounterComment)
    MODEL_ATTRIBUTE(uint32_t, uiPartialToolTighteningThreshold, UiPartialToolTighteningThreshold)
    MODEL_ATTRIBUTE(uint32_t, uiBatteryLevel, UiBatteryLevel)
    MODEL_ATTRIBUTE(bool, bToolPushStart, BToolPushStart)
    MODEL_ATTRIBUTE(uint32_t, eToolReverseZarko, EToolReverseZarko)
    MODEL_ATTRIBUTE(bool, bAccelerometerStatus, BAccelerometerStatus)
    MODEL_ATTRIBUTE(bool, bToolFunctionTriggerStart, BToolFunctionTriggerStart)

private:
    static void sampleAlarms(VELUStatus& status, uint32_t seed);

    TimeValue tPartialToolTighteningCounterDate;
    ToolError itsToolDefault;
    DriveError itsDriveDefault;
    CableError itsCableDefault;
    SerializableOwnedList<MaintenanceAlarm> itsToolMaintenanceAlarm;
};

SERIALIZABLE_TABLE_EXTERN(VELUStatus)
