/*
 * Keeps 29 drive fault flags in two parallel lists: the attribute table, which gives each flag its
 * stored number and name, and the Flags rows, which give it a bit position and say whether it is
 * worth a report. The three queries walk the Flags rows and not the attribute table, so a new flag
 * has to be entered in both. A row's place in Flags is its bit number, which makes the row order
 * part of what getBitField returns.
 */
#include "toolparams/DriveError.h"

#include <array>

// Attribute numbers and bit positions are independent: 26 to 29 sit among the lower numbers, so
// bHrteCapaPreloadNok is attribute 27 but bit 1.
void DriveError::declareTable(SerializableClassTable<DriveError>& table)
{
    // Written in declaration order, which is also the order of the flags' bits.
    table.name("DriveDefault")
        .attribute(1, "bHrteAngleTransducerError", &DriveError::bHrteAngleTransducerError, false)
        .attribute(27, "bHrteCapaPreloadNok", &DriveError::bHrteCapaPreloadNok, false)
        .attribute(2, "bHrteCurrentCalibrationFailed", &DriveError::bHrteCurrentCalibrationFailed, false)
        .attribute(3, "bHrteCurrentHigh", &DriveError::bHrteCurrentHigh, false)
        .attribute(4, "bHrteDriveEnableOff", &DriveError::bHrteDriveEnableOff, false)
        .attribute(26, "bHrteEmergencyStop", &DriveError::bHrteEmergencyStop, false)
        .attribute(5, "bHrteGateVoltageLow", &DriveError::bHrteGateVoltageLow, false)
        .attribute(6, "bHrteHardwareChannelFailure", &DriveError::bHrteHardwareChannelFailure, false)
        .attribute(7, "bHrteHardwareTrip", &DriveError::bHrteHardwareTrip, false)
        .attribute(8, "bHrteHeartBeatTimeoutLinux", &DriveError::bHrteHeartBeatTimeoutLinux, false)
        .attribute(9, "bHrteHeatsinkTempHigh", &DriveError::bHrteHeatsinkTempHigh, false)
        .attribute(28, "bHrteIgbtPowerNok", &DriveError::bHrteIgbtPowerNok, false)
        .attribute(10, "bHrteInitFailure", &DriveError::bHrteInitFailure, false)
        .attribute(11, "bHrteJunctionTempHigh", &DriveError::bHrteJunctionTempHigh, false)
        .attribute(12, "bHrteMissingRTPDataAngle", &DriveError::bHrteMissingRTPDataAngle, false)
        .attribute(13, "bHrteMissingRTPDataTorque", &DriveError::bHrteMissingRTPDataTorque, false)
        .attribute(14, "bHrteMotorChokeTempHigh", &DriveError::bHrteMotorChokeTempHigh, false)
        .attribute(15, "bHrteMotorStalled", &DriveError::bHrteMotorStalled, false)
        .attribute(16, "bHrteNullPointerAccess", &DriveError::bHrteNullPointerAccess, false)
        .attribute(17, "bHrtePwmWatchdog", &DriveError::bHrtePwmWatchdog, false)
        .attribute(18, "bHrteRemoteStartError", &DriveError::bHrteRemoteStartError, false)
        .attribute(19, "bHrteTighteningEndTimeTooLong", &DriveError::bHrteTighteningEndTimeTooLong, false)
        .attribute(20, "bHrteToolTempHigh", &DriveError::bHrteToolTempHigh, false)
        .attribute(21, "bHrteTorqueTransducerError", &DriveError::bHrteTorqueTransducerError, false)
        .attribute(22, "bHrteTriggerReleasedToAbortTimeTooLong", &DriveError::bHrteTriggerReleasedToAbortTimeTooLong,
                   false)
        .attribute(29, "bHrteUDC2High", &DriveError::bHrteUDC2High, false)
        .attribute(23, "bHrteUDCHigh", &DriveError::bHrteUDCHigh, false)
        .attribute(24, "bHrteUDCLow", &DriveError::bHrteUDCLow, false)
        .attribute(25, "bHrteUnexpectedCondition", &DriveError::bHrteUnexpectedCondition, false);
}

// The flags in declaration order (the order of their bits), each with whether it is worth a report.
struct DriveError::Flags {
    struct Row {
        // A pointer to member holds no value of its own, so one constant table serves every
        // DriveError through this->*.
        bool DriveError::*flag;
        // Read by isReportable alone; the other two queries take every row whatever this says.
        bool reportable;
    };
    static const std::array<Row, 29>& rows()
    {
        typedef DriveError C;
        // The size is written out and has to match the rows: one row too many does not compile,
        // but one too few leaves a last entry with a null member pointer, which the loops below
        // would dereference. A row inserted in the middle moves every later flag up one bit.
        static const std::array<Row, 29> table = {{
            {&C::bHrteAngleTransducerError, false},
            {&C::bHrteCapaPreloadNok, true},
            {&C::bHrteCurrentCalibrationFailed, false},
            {&C::bHrteCurrentHigh, false},
            {&C::bHrteDriveEnableOff, true},
            {&C::bHrteEmergencyStop, true},
            {&C::bHrteGateVoltageLow, true},
            {&C::bHrteHardwareChannelFailure, false},
            {&C::bHrteHardwareTrip, false},
            {&C::bHrteHeartBeatTimeoutLinux, true},
            {&C::bHrteHeatsinkTempHigh, true},
            {&C::bHrteIgbtPowerNok, true},
            {&C::bHrteInitFailure, true},
            {&C::bHrteJunctionTempHigh, true},
            {&C::bHrteMissingRTPDataAngle, false},
            {&C::bHrteMissingRTPDataTorque, false},
            {&C::bHrteMotorChokeTempHigh, true},
            {&C::bHrteMotorStalled, true},
            {&C::bHrteNullPointerAccess, true},
            {&C::bHrtePwmWatchdog, false},
            {&C::bHrteRemoteStartError, false},
            {&C::bHrteTighteningEndTimeTooLong, true},
            {&C::bHrteToolTempHigh, true},
            {&C::bHrteTorqueTransducerError, false},
            {&C::bHrteTriggerReleasedToAbortTimeTooLong, true},
            {&C::bHrteUDC2High, true},
            {&C::bHrteUDCHigh, true},
            {&C::bHrteUDCLow, true},
            {&C::bHrteUnexpectedCondition, true},
        }};
        return table;
    }
};

// Counts flags that are not reportable as well: with only bHrteCurrentHigh set this is true while
// isReportable is false.
bool DriveError::hasAnyFlag() const
{
    for (const Flags::Row& row : Flags::rows()) {
        if (this->*(row.flag))
            return true;
    }
    return false;
}

bool DriveError::isReportable(bool ignoreDriveEnableOff) const
{
    for (const Flags::Row& row : Flags::rows()) {
        // The row is recognised by its member pointer and not by its position, so reordering the
        // table does not affect this test. With only bHrteDriveEnableOff set, the result is false
        // when the caller ignores it and true otherwise; any other reportable flag still gives
        // true.
        const bool ignored = ignoreDriveEnableOff && row.flag == &DriveError::bHrteDriveEnableOff;
        if (row.reportable && this->*(row.flag) && !ignored)
            return true;
    }
    return false;
}

uint32_t DriveError::getBitField() const
{
    uint32_t bits = 0;
    uint32_t bit = 0;
    for (const Flags::Row& row : Flags::rows()) {
        // bHrteDriveEnableOff is row 4 and bHrteEmergencyStop row 5, so those two alone give 16 +
        // 32 = 48. The last row is bit 28; the 32-bit result has room for 32 rows at most.
        if (this->*(row.flag))
            bits |= 1u << bit;
        // Advances for clear flags too, which keeps each flag on its own bit whatever the others
        // hold.
        ++bit;
    }
    return bits;
}

SERIALIZABLE_TABLE_INSTANCE(DriveError)
