/*
 * Maps a tool's live status to its stored form and answers whether an alarm is due, the partial
 * count is passed or a fault is reportable. The fault records and the alarm list are written only
 * on a condition, so the table is given anyFlag() and isAnyMaintenanceAlarmDue() to decide. The
 * due and threshold answers are worked out from uiToolTighteningCounter at each call and are not
 * stored.
 */
#include "toolparams/VELUStatus.h"

#include "toolparams/CalendarDaySecondsCodec.h"
#include "toolparams/KeptListCompositionRow.h"

namespace {
// Gives the three fault record types one function form that the table can take as its test for
// writing; a record without a flag set is left out.
template <typename Record>
bool anyFlag(const Record& record)
{
    return record.hasAnyFlag();
}
} // namespace

VELUStatus::VELUStatus()
{
    // The alarms are added before the reset because the reset clears the alarms it finds and adds
    // none.
    for (uint32_t i = 0; i < kMaintenanceAlarmCount; ++i)
        itsToolMaintenanceAlarm.add(new MaintenanceAlarm());
    resetToDefault();
}

void VELUStatus::declareTable(SerializableClassTable<VELUStatus>& table)
{
    typedef VELUStatus C;
    table.name("VELUStatus")
        .attribute(1, "b24VStatus", &C::b24VStatus, false)
        .attribute(2, "bToolDirectionTrigger", &C::bToolDirectionTrigger, false)
        .attribute(3, "bToolFrontTriggerStart", &C::bToolFrontTriggerStart, false)
        .attribute(4, "bToolMainTriggerStart", &C::bToolMainTriggerStart, false)
        .attribute(5, "bToolMiddleCourseStart", &C::bToolMiddleCourseStart, false)
        .attribute(6, "uiDriveTighteningCounter", &C::uiDriveTighteningCounter, 0u)
        .attribute(7, "uiToolTighteningCounter", &C::uiToolTighteningCounter, 0u)
        .attribute(8, "uiPartialToolTighteningCounter", &C::uiPartialToolTighteningCounter, 0u)
        .attribute(9, "sPartialToolTighteningCounterComment", &C::sPartialToolTighteningCounterComment, OMString())
        // Compared by calendar day; a copy carries the whole time.
        .row(new SerializableValueRow<C, TimeValue, CalendarDaySecondsCodec>(
            10, "tPartialToolTighteningCounterDate", &C::tPartialToolTighteningCounterDate, TimeValue(), -1))
        .attribute(11, "uiPartialToolTighteningThreshold", &C::uiPartialToolTighteningThreshold, 0u)
        .attribute(12, "uiBatteryLevel", &C::uiBatteryLevel, 0u)
        .attribute(13, "bToolPushStart", &C::bToolPushStart, false)
        .attribute(14, "eToolReverseZarko", &C::eToolReverseZarko, 0u)
        .attribute(16, "bAccelerometerStatus", &C::bAccelerometerStatus, false)
        .attribute(20, "bToolFunctionTriggerStart", &C::bToolFunctionTriggerStart, false)
        .compositionByValue("itsToolDefault", &C::itsToolDefault, &anyFlag<ToolError>)
        .compositionByValue("itsDriveDefault", &C::itsDriveDefault, &anyFlag<DriveError>)
        // The cable record takes no part in a status's equality.
        .compositionByValue("itsCableDefault", &C::itsCableDefault, &anyFlag<CableError>)
        .notCompared()
        .compositionRow(new KeptListCompositionRow<C, MaintenanceAlarm>(
            "itsToolMaintenanceAlarm", &C::itsToolMaintenanceAlarm, &C::isAnyMaintenanceAlarmDue,
            &MaintenanceAlarm::clear, &C::sampleAlarms));
}

// The list owns the new alarm. The caller may fill it in through the pointer but must not delete
// it, and must drop the pointer once the alarm is removed or the list cleared.
MaintenanceAlarm* VELUStatus::newItsToolMaintenanceAlarm()
{
    MaintenanceAlarm* alarm = new MaintenanceAlarm();
    itsToolMaintenanceAlarm.add(alarm);
    return alarm;
}

void VELUStatus::removeItsToolMaintenanceAlarm(MaintenanceAlarm* alarm)
{
    // An alarm of another list (or of none) belongs to someone else: deleting it would leave them a dangling
    // pointer, so it is left alone.
    if (alarm == nullptr || !itsToolMaintenanceAlarm.find(alarm))
        return;
    // Taken out before it is deleted, so the list does not hold a pointer to a dead object.
    itsToolMaintenanceAlarm.remove(alarm);
    delete alarm;
}

// Ends the alarms themselves, so getMaintenanceAlarm() gives null until new ones are added;
// resetMaintenanceAlarms() is the call that keeps them and clears their contents.
void VELUStatus::clearItsToolMaintenanceAlarm()
{
    itsToolMaintenanceAlarm.deleteAll();
}

void VELUStatus::resetMaintenanceAlarms()
{
    for (MaintenanceAlarm* alarm : itsToolMaintenanceAlarm)
        alarm->clear();
}

MaintenanceAlarm* VELUStatus::getMaintenanceAlarm(int32_t index) const
{
    // The sign is tested before the cast, since a negative index would otherwise turn into a huge
    // unsigned one. As it is, -5 gives the first alarm, and 2 gives null while the list holds two.
    const std::size_t at = index < 1 ? 0 : static_cast<std::size_t>(index);
    return at < itsToolMaintenanceAlarm.getCount() ? itsToolMaintenanceAlarm.getAt(at) : nullptr;
}

bool VELUStatus::isMaintenanceAlarmDue(int32_t index) const
{
    // getMaintenanceAlarm() maps negative indexes to the first alarm, so without this test -1
    // would answer for alarm 0. An alarm appended at index 2 is not answered for here, though
    // isAnyMaintenanceAlarmDue() does count it.
    if (index != 0 && index != 1)
        return false;
    const MaintenanceAlarm* alarm = getMaintenanceAlarm(index);
    return alarm != nullptr && alarm->isDue(uiToolTighteningCounter);
}

bool VELUStatus::isAnyMaintenanceAlarmDue() const
{
    for (const MaintenanceAlarm* alarm : itsToolMaintenanceAlarm) {
        // Looks one tightening ahead: with the counter at 99 the alarms are asked about 100,
        // whereas isMaintenanceAlarmDue() asks about 99. The list can thus be written before a
        // single alarm reports itself due.
        if (alarm->isDue(uiToolTighteningCounter + 1u))
            return true;
    }
    return false;
}

bool VELUStatus::isPartialThresholdExceeded() const
{
    // A threshold of 0 means none is set. The counter must be above the base before subtracting,
    // because the unsigned difference would wrap: 5 minus 8 gives 4294967293. With base 100 and
    // threshold 50, a counter of 150 is not yet beyond, 151 is.
    return uiPartialToolTighteningThreshold != 0 && uiToolTighteningCounter > uiPartialToolTighteningCounter
           && uiPartialToolTighteningThreshold < uiToolTighteningCounter - uiPartialToolTighteningCounter;
}

bool VELUStatus::hasReportableFault(bool ignoreDriveEnableOff) const
{
    // The cable record is not consulted, and the argument affects the drive record only.
    return itsDriveDefault.isReportable(ignoreDriveEnableOff) || itsToolDefault.isReportable();
}

void VELUStatus::sampleAlarms(VELUStatus& status, uint32_t seed)
{
    // Generated alarms of which the first is due at the next tightening (whatever the tool counter below its
    // largest value), so that they are written.
    uint32_t n = 0;
    for (MaintenanceAlarm* alarm : status.itsToolMaintenanceAlarm) {
        SerializableTreeOperations::fillObject(*alarm, seed + n, 1);
        // Set after fillObject() so that these values replace the generated ones. With seed 7 the
        // first alarm gets counter 0 and threshold 1, the second counter 8 and threshold 2.
        alarm->setUiPartialCounter(n == 0 ? 0u : seed + n);
        alarm->setUiThreshold(1u + n);
        ++n;
    }
}

SERIALIZABLE_TABLE_INSTANCE(VELUStatus)
