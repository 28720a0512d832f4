// DriveError: the fault record of a tool's drive (stored under the class name "DriveDefault"): 29 flags.
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class DriveError : public SerializableTable<DriveError, SerializableCompatiblePersistentItem> {
public:
    DriveError() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(DriveError)

    static void declareTable(SerializableClassTable<DriveError>& table);

    // True when any of the 29 flags is set.
    bool hasAnyFlag() const;
    // True when a flag worth a report is set; the drive-enable flag counts only when not ignored.
    bool isReportable(bool ignoreDriveEnableOff) const;
    // One bit per flag, in declaration order from bit 0 (bits 29 to 31 stay 0).
    uint32_t getBitField() const;

    MODEL_ATTRIBUTE(bool, bHrteAngleTransducerError, BHrteAngleTransducerError)
    MODEL_ATTRIBUTE(bool, bHrteCapaPreloadNok, BHrteCapaPreloadNok)
    MODEL_ATTRIBUTE(bool, bHrteCurrentCalibrationFailed, BHrteCurrentCalibrationFailed)
    MODEL_ATTRIBUTE(bool, bHrteCurrentHigh, BHrteCurrentHigh)
    MODEL_ATTRIBUTE(bool, bHrteDriveEnableOff, BHrteDriveEnableOff)
    MODEL_ATTRIBUTE(bool, bHrteEmergencyStop, BHrteEmergencyStop)
    MODEL_ATTRIBUTE(bool, bHrteGateVoltageLow, BHrteGateVoltageLow)
    MODEL_ATTRIBUTE(bool, bHrteHardwareChannelFailure, BHrteHardwareChannelFailure)
    MODEL_ATTRIBUTE(bool, bHrteHardwareTrip, BHrteHardwareTrip)
    MODEL_ATTRIBUTE(bool, bHrteHeartBeatTimeoutLinux, BHrteHeartBeatTimeoutLinux)
    MODEL_ATTRIBUTE(bool, bHrteHeatsinkTempHigh, BHrteHeatsinkTempHigh)
    MODEL_ATTRIBUTE(bool, bHrteIgbtPowerNok, BHrteIgbtPowerNok)
    MODEL_ATTRIBUTE(bool, bHrteInitFailure, BHrteInitFailure)
    MODEL_ATTRIBUTE(bool, bHrteJunctionTempHigh, BHrteJunctionTempHigh)
    MODEL_ATTRIBUTE(bool, bHrteMissingRTPDataAngle, BHrteMissingRTPDataAngle)
    MODEL_ATTRIBUTE(bool, bHrteMissingRTPDataTorque, BHrteMissingRTPDataTorque)
    MODEL_ATTRIBUTE(bool, bHrteMotorChokeTempHigh, BHrteMotorChokeTempHigh)
    MODEL_ATTRIBUTE(bool, bHrteMotorStalled, BHrteMotorStalled)
    MODEL_ATTRIBUTE(bool, bHrteNullPointerAccess, BHrteNullPointerAccess)
    MODEL_ATTRIBUTE(bool, bHrtePwmWatchdog, BHrtePwmWatchdog)
    MODEL_ATTRIBUTE(bool, bHrteRemoteStartError, BHrteRemoteStartError)
    MODEL_ATTRIBUTE(bool, bHrteTighteningEndTimeTooLong, BHrteTighteningEndTimeTooLong)
    MODEL_ATTRIBUTE(bool, bHrteToolTempHigh, BHrteToolTempHigh)
    MODEL_ATTRIBUTE(bool, bHrteTorqueTransducerError, BHrteTorqueTransducerError)
    MODEL_ATTRIBUTE(bool, bHrteTriggerReleasedToAbortTimeTooLong, BHrteTriggerReleasedToAbortTimeTooLong)
    MODEL_ATTRIBUTE(bool, bHrteUDC2High, BHrteUDC2High)
    MODEL_ATTRIBUTE(bool, bHrteUDCHigh, BHrteUDCHigh)
    MODEL_ATTRIBUTE(bool, bHrteUDCLow, BHrteUDCLow)
    MODEL_ATTRIBUTE(bool, bHrteUnexpectedCondition, BHrteUnexpectedCondition)

private:
    struct Flags;
};

SERIALIZABLE_TABLE_EXTERN(DriveError)
