#include "LogCapture.h"
#include "SerializationForms.h"
#include "TimeZone.h"

#include "serialization/markup/MarkupSerializer.h"
#include "toolparams/ToolParamsPackage.h"
#include "toolparams/VELUStatus.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace toolstatustest {

namespace {

std::string readGolden(const std::string& name)
{
    std::ifstream in(std::string(KELVO_TEST_SOURCE_DIR) + "/golden/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string markupOf(const Serializable& object)
{
    RhpString text;
    EXPECT_TRUE(MarkupSerializer().serialize(object, text, OMString()));
    return text.str();
}

// The compositions a written status carries, in their written order.
std::vector<std::string> writtenCompositions(const VELUStatus& status)
{
    const std::string text = markupOf(status);
    std::vector<std::string> names;
    for (const char* name : {"itsToolDefault", "itsDriveDefault", "itsCableDefault", "itsToolMaintenanceAlarm"}) {
        if (text.find(name) != std::string::npos)
            names.push_back(name);
    }
    return names;
}

struct ToolFlag {
    const char* name;
    void (ToolError::*set)(const bool&);
    bool reportable;
    bool faulty;
    uint32_t bit;
    const char* line;
};

// Every flag of the tool record in the order of its lines in the dump.
const std::vector<ToolFlag>& toolFlags()
{
    typedef ToolError C;
    static const std::vector<ToolFlag> flags = {
        {"bAdditionalSensorOffsetFailure", &C::setBAdditionalSensorOffsetFailure, false, false, 8,
         " TOOL ADDITIONAL SENSOR OFFSET FAILURE \n Second sensor Offset value: 0\n"},
        {"bAdditionalSensorSpanFailure", &C::setBAdditionalSensorSpanFailure, false, false, 11,
         " TOOL ADDITIONAL SENSOR SPAN FAILURE \n Second sensor Span value: 0\n"},
        {"bToolAccessoriesError", &C::setBToolAccessoriesError, true, true, 0, " TOOL ACCESSORIES ERROR \n"},
        {"bToolAngleDefault", &C::setBToolAngleDefault, true, true, 1, " TOOL ANGLE ERROR \n"},
        {"bToolCommunicationError", &C::setBToolCommunicationError, true, false, 2, " TOOL COM ERROR \n"},
        {"bToolEepromVersionError", &C::setBToolEepromVersionError, true, false, 3, " TOOL EEPROM VERSION ERROR \n"},
        {"bToolGroundPowerError", &C::setBToolGroundPowerError, true, true, 4, " TOOL GROUND ERROR \n"},
        {"bToolMotorDataInvalid", &C::setBToolMotorDataInvalid, true, false, 5, " TOOL MOTOR DATA INVALID \n"},
        {"bToolMotorTuneRequired", &C::setBToolMotorTuneRequired, true, false, 6, " TOOL MOTOR TUNE REQUIRED \n"},
        {"bToolNotCalibrated", &C::setBToolNotCalibrated, false, false, 21, " TOOL NOT CALIBRATED \n"},
        {"bToolOffsetFailure", &C::setBToolOffsetFailure, false, false, 7,
         " TOOL OFFSET FAILURE \n Tool Offset value: 0\n"},
        {"bToolOverCurrentLed", &C::setBToolOverCurrentLed, true, true, 9, " TOOL OVERCURRENT LED \n"},
        {"bToolOverSpeed", &C::setBToolOverSpeed, false, true, 15, " TOOL OVER SPEED \n"},
        {"bToolSpanFailure", &C::setBToolSpanFailure, false, false, 10, " TOOL SPAN FAILURE \n Tool Span value: 0\n"},
        {"bToolTemperatureHigh", &C::setBToolTemperatureHigh, true, true, 12, " TOOL TEMPERATURE HIGH \n"},
        {"bToolTorqueOutOfRange", &C::setBToolTorqueOutOfRange, true, true, 13, " TOOL TORQUE OUT OF RANGE \n"},
        {"bToolTorqueOverload", &C::setBToolTorqueOverload, false, true, 22, " TOOL TORQUE OVERLOAD \n"},
        {"bToolTorquePowerDefault", &C::setBToolTorquePowerDefault, true, true, 14, " TOOL TORQUE POWER DEFAULT \n"},
        {"bRedundancyError", &C::setBRedundancyError, false, true, 20, " REDUNDANCY ERROR \n"},
        {"bToolMotorTuneRecommended", &C::setBToolMotorTuneRecommended, false, false, 23, " MOTOR TUNE RECOMMENDED \n"},
        {"bToolMainTriggerError", &C::setBToolMainTriggerError, true, true, 24, " TOOL MAIN TRIGGER ERROR \n"},
        {"bToolReverseTriggerError", &C::setBToolReverseTriggerError, true, true, 25, " TOOL REVERSE TRIGGER ERROR \n"},
        {"bToolPushStartTriggerError", &C::setBToolPushStartTriggerError, true, true, 26,
         " TOOL PUSH START TRIGGER ERROR \n"},
    };
    return flags;
}

} // namespace

TEST(ToolError, EachFlagAloneHasItsColumnsBitAndLine)
{
    ASSERT_EQ(toolFlags().size(), 23u);
    for (const ToolFlag& flag : toolFlags()) {
        SCOPED_TRACE(flag.name);
        ToolError record;
        (record.*flag.set)(true);
        EXPECT_TRUE(record.hasAnyFlag());
        EXPECT_EQ(record.isReportable(), flag.reportable);
        EXPECT_EQ(record.isToolFaulty(), flag.faulty);
        EXPECT_EQ(record.getBitField(), 1u << flag.bit);
        EXPECT_EQ(record.dump().str(), flag.line);
    }
    const ToolError clear;
    EXPECT_FALSE(clear.hasAnyFlag());
    EXPECT_FALSE(clear.isReportable());
    EXPECT_FALSE(clear.isToolFaulty());
    EXPECT_EQ(clear.getBitField(), 0u);
    EXPECT_EQ(clear.dump().str(), "");
}

TEST(ToolError, DumpKeepsItsOrderAndMeasuredValuesNeverSetBits)
{
    ToolError record;
    record.setBToolOffsetFailure(true);
    record.setIToolOffsetValue(-12);
    EXPECT_EQ(record.dump().str(), " TOOL OFFSET FAILURE \n Tool Offset value: -12\n");

    // Every flag together: the lines in the dump's order, every flag bit and nothing else.
    std::string all;
    uint32_t bits = 0;
    for (const ToolFlag& flag : toolFlags()) {
        (record.*flag.set)(true);
        all += flag.line;
        bits |= 1u << flag.bit;
    }
    record.setIToolOffsetValue(0);
    EXPECT_EQ(record.dump().str(), all);
    EXPECT_EQ(bits, 0x07F0FFFFu);
    EXPECT_EQ(record.getBitField(), bits);

    // The measured values are not flags: whatever they hold, bits 16 to 19 stay clear and no flag appears.
    ToolError measured;
    measured.setIToolOffsetValue(1);
    measured.setIAdditionalSensorOffsetValue(-1);
    measured.setIToolSpanValue(0x7FFFFFFF);
    measured.setIAdditionalSensorSpanValue(96);
    EXPECT_EQ(measured.getBitField(), 0u);
    EXPECT_FALSE(measured.hasAnyFlag());
    EXPECT_EQ(measured.dump().str(), "");
    record.setIToolOffsetValue(-1);
    record.setIAdditionalSensorSpanValue(-1);
    EXPECT_EQ(record.getBitField(), bits);
}

TEST(DriveError, FlagsInBitOrderAndReportableOnes)
{
    typedef DriveError C;
    struct Flag {
        void (C::*set)(const bool&);
        bool reportable;
    };
    // In bit order, from bit 0.
    const std::vector<Flag> flags = {
        {&C::setBHrteAngleTransducerError, false},
        {&C::setBHrteCapaPreloadNok, true},
        {&C::setBHrteCurrentCalibrationFailed, false},
        {&C::setBHrteCurrentHigh, false},
        {&C::setBHrteDriveEnableOff, true},
        {&C::setBHrteEmergencyStop, true},
        {&C::setBHrteGateVoltageLow, true},
        {&C::setBHrteHardwareChannelFailure, false},
        {&C::setBHrteHardwareTrip, false},
        {&C::setBHrteHeartBeatTimeoutLinux, true},
        {&C::setBHrteHeatsinkTempHigh, true},
        {&C::setBHrteIgbtPowerNok, true},
        {&C::setBHrteInitFailure, true},
        {&C::setBHrteJunctionTempHigh, true},
        {&C::setBHrteMissingRTPDataAngle, false},
        {&C::setBHrteMissingRTPDataTorque, false},
        {&C::setBHrteMotorChokeTempHigh, true},
        {&C::setBHrteMotorStalled, true},
        {&C::setBHrteNullPointerAccess, true},
        {&C::setBHrtePwmWatchdog, false},
        {&C::setBHrteRemoteStartError, false},
        {&C::setBHrteTighteningEndTimeTooLong, true},
        {&C::setBHrteToolTempHigh, true},
        {&C::setBHrteTorqueTransducerError, false},
        {&C::setBHrteTriggerReleasedToAbortTimeTooLong, true},
        {&C::setBHrteUDC2High, true},
        {&C::setBHrteUDCHigh, true},
        {&C::setBHrteUDCLow, true},
        {&C::setBHrteUnexpectedCondition, true},
    };
    ASSERT_EQ(flags.size(), 29u);
    DriveError all;
    for (uint32_t bit = 0; bit < flags.size(); ++bit) {
        SCOPED_TRACE(bit);
        DriveError record;
        (record.*flags[bit].set)(true);
        (all.*flags[bit].set)(true);
        EXPECT_TRUE(record.hasAnyFlag());
        EXPECT_EQ(record.getBitField(), 1u << bit);
        EXPECT_EQ(record.isReportable(false), flags[bit].reportable);
        // Only the drive-enable flag is ignored on request.
        EXPECT_EQ(record.isReportable(true), flags[bit].reportable && bit != 4);
    }
    EXPECT_EQ(all.getBitField(), 0x1FFFFFFFu);
    EXPECT_FALSE(DriveError().hasAnyFlag());
    EXPECT_FALSE(DriveError().isReportable(false));
}

TEST(VELUStatus, FaultRecordsAndAlarmsAreWrittenOnlyWhenTheyCarrySomething)
{
    struct Case {
        const char* label;
        void (*prepare)(VELUStatus&);
        std::vector<std::string> written;
    };
    const std::vector<Case> cases = {
        {"clear", [](VELUStatus&) {}, {}},
        {"no cable", [](VELUStatus& s) { s.getItsCableDefault().setBNoCableDetected(true); }, {"itsCableDefault"}},
        {"not calibrated: neither reportable nor faulty",
         [](VELUStatus& s) { s.getItsToolDefault().setBToolNotCalibrated(true); },
         {"itsToolDefault"}},
        {"measured value without its flag", [](VELUStatus& s) { s.getItsToolDefault().setIToolSpanValue(7); }, {}},
        {"drive", [](VELUStatus& s) { s.getItsDriveDefault().setBHrteHardwareTrip(true); }, {"itsDriveDefault"}},
        {"alarm not yet due",
         [](VELUStatus& s) {
             s.getMaintenanceAlarm(0)->setUiThreshold(10);
             s.setUiToolTighteningCounter(8);
         },
         {}},
        {"alarm due at the next tightening",
         [](VELUStatus& s) {
             s.getMaintenanceAlarm(1)->setUiThreshold(10);
             s.setUiToolTighteningCounter(9);
         },
         {"itsToolMaintenanceAlarm"}},
        {"everything",
         [](VELUStatus& s) {
             s.getItsToolDefault().setBToolOverSpeed(true);
             s.getItsDriveDefault().setBHrteUDCLow(true);
             s.getItsCableDefault().setBCableCryptoInvalid(true);
             s.getMaintenanceAlarm(0)->setUiThreshold(1);
         },
         {"itsToolDefault", "itsDriveDefault", "itsCableDefault", "itsToolMaintenanceAlarm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        VELUStatus status;
        c.prepare(status);
        EXPECT_EQ(writtenCompositions(status), c.written);
    }
}

TEST(VELUStatus, ReadingFillsTheHeldAlarmsAndClearsWhatTheFormLacks)
{
    TimeZone zone("UTC");
    VELUStatus stored;
    stored.setUiToolTighteningCounter(40);
    stored.setEToolReverseZarko(3);
    stored.getTPartialToolTighteningCounterDate().setTime(86400 * 200 + 3600);
    stored.getItsToolDefault().setBToolAngleDefault(true);
    stored.getMaintenanceAlarm(0)->setSText("Gear box");
    stored.getMaintenanceAlarm(0)->setUiThreshold(40);
    stored.getMaintenanceAlarm(1)->setUiPartialCounter(30);
    MaintenanceAlarm* third = stored.newItsToolMaintenanceAlarm();
    third->setSText("third");

    for (Enum_SerializationType type : serializationForms()) {
        SCOPED_TRACE(type);
        VELUStatus read;
        const MaintenanceAlarm* first = read.getMaintenanceAlarm(0);
        const MaintenanceAlarm* second = read.getMaintenanceAlarm(1);
        read.getItsDriveDefault().setBHrteEmergencyStop(true);
        read.setUiBatteryLevel(75);
        {
            SerializerFactoryScope factory;
            LogCapture log;
            roundTrip(type, stored, read);
            EXPECT_FALSE(log.text().empty()) << "the third stored alarm is refused by the reader";
        }
        // The alarms read in place: the same objects, holding the first two stored alarms.
        ASSERT_EQ(read.getItsToolMaintenanceAlarm().getCount(), 2u);
        EXPECT_EQ(read.getMaintenanceAlarm(0), first);
        EXPECT_EQ(read.getMaintenanceAlarm(1), second);
        EXPECT_EQ(first->getSText(), "Gear box");
        EXPECT_EQ(second->getUiPartialCounter(), 30u);
        // What the form lacks keeps the reset values.
        EXPECT_FALSE(read.getItsDriveDefault().getBHrteEmergencyStop());
        EXPECT_EQ(read.getUiBatteryLevel(), 0u);
        EXPECT_TRUE(read.getItsToolDefault().getBToolAngleDefault());
        EXPECT_EQ(read.getEToolReverseZarko(), 3u);
        EXPECT_EQ(read.getTPartialToolTighteningCounterDate().getTime(), 86400 * 200 + 3600);
    }
}

TEST(VELUStatus, ResetClearsAndKeepsTheAlarms)
{
    VELUStatus status;
    MaintenanceAlarm* first = status.getMaintenanceAlarm(0);
    first->setUiThreshold(5);
    first->setSText("kept object");
    status.setBToolMainTriggerStart(true);
    status.setSPartialToolTighteningCounterComment("comment");
    status.getTPartialToolTighteningCounterDate().setTime(1000000);
    status.getItsCableDefault().setBCableDataInvalid(true);
    status.resetToDefault();
    EXPECT_EQ(status.getMaintenanceAlarm(0), first);
    EXPECT_EQ(first->getUiThreshold(), 0u);
    EXPECT_EQ(first->getSText(), "");
    EXPECT_FALSE(status.getBToolMainTriggerStart());
    EXPECT_EQ(status.getSPartialToolTighteningCounterComment(), "");
    EXPECT_EQ(status.getTPartialToolTighteningCounterDate().getTime(), 0);
    EXPECT_FALSE(status.getItsCableDefault().hasAnyFlag());
    EXPECT_TRUE(status == VELUStatus());

    status.getMaintenanceAlarm(1)->setUiThreshold(3);
    status.resetMaintenanceAlarms();
    EXPECT_EQ(status.getMaintenanceAlarm(1)->getUiThreshold(), 0u);
}

TEST(VELUStatus, DueAlarmsAndPartialThreshold)
{
    VELUStatus status;
    status.getMaintenanceAlarm(0)->setUiThreshold(10);
    struct Due {
        uint32_t counter;
        bool any, first;
    };
    for (const Due& d : std::vector<Due>{{8, false, false}, {9, true, false}, {10, true, true}}) {
        SCOPED_TRACE(d.counter);
        status.setUiToolTighteningCounter(d.counter);
        EXPECT_EQ(status.isAnyMaintenanceAlarmDue(), d.any);
        EXPECT_EQ(status.isMaintenanceAlarmDue(0), d.first);
        EXPECT_FALSE(status.isMaintenanceAlarmDue(1));
    }
    // Only alarms 0 and 1 are asked for; a third alarm is never due by index.
    status.newItsToolMaintenanceAlarm()->setUiThreshold(1);
    EXPECT_FALSE(status.isMaintenanceAlarmDue(2));
    EXPECT_FALSE(status.isMaintenanceAlarmDue(-1));

    struct Partial {
        uint32_t threshold, base, counter;
        bool exceeded;
    };
    for (const Partial& p : std::vector<Partial>{{10, 0, 10, false},
                                                 {10, 0, 11, true},
                                                 {0, 0, 4000000000u, false},
                                                 {10, 50, 61, true},
                                                 {10, 50, 40, false},
                                                 {10, 50, 50, false}}) {
        SCOPED_TRACE(testing::Message() << p.threshold << " " << p.base << " " << p.counter);
        status.setUiPartialToolTighteningThreshold(p.threshold);
        status.setUiPartialToolTighteningCounter(p.base);
        status.setUiToolTighteningCounter(p.counter);
        EXPECT_EQ(status.isPartialThresholdExceeded(), p.exceeded);
    }
}

TEST(VELUStatus, AlarmListOperationsNeverDeleteAnotherOwnersAlarm)
{
    VELUStatus status;
    EXPECT_EQ(status.getNbMaintenanceAlarm(), 2u);
    EXPECT_EQ(status.getMaintenanceAlarm(-5), status.getMaintenanceAlarm(0));
    EXPECT_EQ(status.getMaintenanceAlarm(2), nullptr);

    // An alarm of another status stays with it (deleting it would leave that status a dangling pointer).
    VELUStatus other;
    MaintenanceAlarm* foreign = other.getMaintenanceAlarm(1);
    foreign->setUiThreshold(4);
    status.removeItsToolMaintenanceAlarm(foreign);
    status.removeItsToolMaintenanceAlarm(nullptr);
    EXPECT_EQ(status.getItsToolMaintenanceAlarm().getCount(), 2u);
    EXPECT_EQ(other.getMaintenanceAlarm(1)->getUiThreshold(), 4u);

    MaintenanceAlarm* second = status.getMaintenanceAlarm(1);
    status.removeItsToolMaintenanceAlarm(status.getMaintenanceAlarm(0));
    EXPECT_EQ(status.getMaintenanceAlarm(0), second);
    EXPECT_EQ(status.getMaintenanceAlarm(1), nullptr);

    // Without alarms nothing is due, nothing is written, and asking is safe.
    status.clearItsToolMaintenanceAlarm();
    status.setUiToolTighteningCounter(100);
    EXPECT_EQ(status.getMaintenanceAlarm(0), nullptr);
    EXPECT_FALSE(status.isMaintenanceAlarmDue(0));
    EXPECT_FALSE(status.isAnyMaintenanceAlarmDue());
    EXPECT_EQ(writtenCompositions(status), std::vector<std::string>());
    status.resetToDefault();
    EXPECT_EQ(status.getItsToolMaintenanceAlarm().getCount(), 0u);
}

TEST(VELUStatus, EqualityIgnoresCableAndTimeOfDayButSeesAlarms)
{
    TimeZone zone("UTC");
    VELUStatus a, b;
    a.getTPartialToolTighteningCounterDate().setTime(86400 * 20 + 60);
    b.getTPartialToolTighteningCounterDate().setTime(86400 * 20 + 80000);
    b.getItsCableDefault().setBNoCableDetected(true);
    EXPECT_TRUE(a == b);

    struct Change {
        const char* label;
        void (*apply)(VELUStatus&);
    };
    const std::vector<Change> changes = {
        {"next day", [](VELUStatus& s) { s.getTPartialToolTighteningCounterDate().setTime(86400 * 21); }},
        {"tool record", [](VELUStatus& s) { s.getItsToolDefault().setIToolSpanValue(1); }},
        {"drive record", [](VELUStatus& s) { s.getItsDriveDefault().setBHrteUDCHigh(true); }},
        {"alarm", [](VELUStatus& s) { s.getMaintenanceAlarm(1)->setSText("x"); }},
        {"alarm count", [](VELUStatus& s) { s.newItsToolMaintenanceAlarm(); }},
        {"reverse indication", [](VELUStatus& s) { s.setEToolReverseZarko(1); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.label);
        VELUStatus changed(b);
        EXPECT_TRUE(changed == b);
        c.apply(changed);
        EXPECT_TRUE(changed != a);
    }
}

TEST(VELUStatus, CopyReplacesTheAlarmsWithCopiesAndCarriesTheDate)
{
    VELUStatus source;
    source.newItsToolMaintenanceAlarm()->setSText("third");
    source.getMaintenanceAlarm(0)->setUiThreshold(12);
    source.getTPartialToolTighteningCounterDate().setTime(86400 * 3 + 17);
    source.getItsCableDefault().setBCableCommunicationError(true);
    source.setUiBatteryLevel(50);

    VELUStatus target;
    target = source;
    ASSERT_EQ(target.getItsToolMaintenanceAlarm().getCount(), 3u);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_NE(target.getMaintenanceAlarm(i), source.getMaintenanceAlarm(i));
    EXPECT_EQ(target.getMaintenanceAlarm(2)->getSText(), "third");
    EXPECT_EQ(target.getTPartialToolTighteningCounterDate().getTime(), 86400 * 3 + 17);
    EXPECT_TRUE(target.getItsCableDefault().getBCableCommunicationError());
    EXPECT_TRUE(target == source);
    const VELUStatus constructed(source);
    EXPECT_TRUE(constructed == source);
    target = target;
    EXPECT_TRUE(target == source);
}

TEST(VELUStatus, ReportableFaultTakesTheDriveThenTheTool)
{
    struct Case {
        bool driveEnableOff, emergencyStop, communication, overSpeed;
        bool reportable, reportableIgnoringEnable;
    };
    for (const Case& c : std::vector<Case>{{false, false, false, false, false, false},
                                           {true, false, false, false, true, false},
                                           {true, true, false, false, true, true},
                                           {false, false, true, false, true, true},
                                           {false, false, false, true, false, false},
                                           {true, false, true, false, true, true}}) {
        VELUStatus status;
        status.getItsDriveDefault().setBHrteDriveEnableOff(c.driveEnableOff);
        status.getItsDriveDefault().setBHrteEmergencyStop(c.emergencyStop);
        status.getItsToolDefault().setBToolCommunicationError(c.communication);
        status.getItsToolDefault().setBToolOverSpeed(c.overSpeed);
        EXPECT_EQ(status.hasReportableFault(false), c.reportable);
        EXPECT_EQ(status.hasReportableFault(true), c.reportableIgnoringEnable);
    }
}

TEST(VELUStatus, StoredFormMatchesTheGoldenText)
{
    // One fault record and the cable record carrying a flag, the first alarm due at the next tightening: the
    // drive record is left out, the alarms are both written.
    TimeZone zone("UTC");
    VELUStatus status;
    status.setB24VStatus(true);
    status.setBToolMainTriggerStart(true);
    status.setUiDriveTighteningCounter(1200);
    status.setUiToolTighteningCounter(999);
    status.setUiPartialToolTighteningCounter(900);
    status.setSPartialToolTighteningCounterComment("after gear change");
    status.getTPartialToolTighteningCounterDate().setTime(1600000000);
    status.setUiPartialToolTighteningThreshold(50);
    status.setUiBatteryLevel(75);
    status.setEToolReverseZarko(2);
    status.setBToolFunctionTriggerStart(true);
    status.getItsToolDefault().setBToolOffsetFailure(true);
    status.getItsToolDefault().setIToolOffsetValue(-12);
    status.getItsCableDefault().setBNoCableDetected(true);
    status.getMaintenanceAlarm(0)->setSText("Gear box");
    status.getMaintenanceAlarm(0)->getDate().setTime(1600000000);
    status.getMaintenanceAlarm(0)->setUiThreshold(1000);
    const std::string golden = readGolden("VELUStatus.markup.txt");
    EXPECT_EQ(markupOf(status), golden);

    SerializerFactoryScope factory;
    VELUStatus read;
    Enum_SerializationType detect = SERIALIZATION_AUTODETECTION;
    ASSERT_TRUE(read.unserialize(RhpString(golden), detect));
    EXPECT_TRUE(read == status);
    EXPECT_TRUE(read.getItsCableDefault().getBNoCableDetected()); // not compared, but read
    EXPECT_EQ(read.getMaintenanceAlarm(0)->getSText(), "Gear box");
    EXPECT_EQ(markupOf(read), golden);
}

} // namespace toolstatustest
