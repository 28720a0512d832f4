// The battery tool's parameter references decoded into the tool parameters: the two halves against golden
// markup for tools of several interface versions, the worked examples, short replies and the single parameters.
#include "batterytool/BTSessionParameterRows.h"

#include "SerializationForms.h"
#include "SessionParameterTool.h"
#include "TimeZone.h"
#include "tarn/OctetData.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolparams/ToolParameters.h"
#include "utilities/TimeValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace SessionParameterRowsTestDetail {

using BatteryToolTarnDeviceManagerImplementationPkg::BTSessionParameterRows;

using SessionParameterToolDetail::Bytes;
using SessionParameterToolDetail::readGolden;
using SessionParameterToolDetail::textBytes;

// The tool's references as the session's read hands them over (numeric ones little-endian, records
// big-endian), every read recorded.
struct FakeTool {
    std::map<std::string, Bytes> references = {};
    std::vector<std::string> reads;
    // References named here fail although they are present, which lets a test break one row and
    // leave the rest of the tool complete.
    std::vector<std::string> failing;

    // The returned function holds a pointer to this object. The tool must therefore stay where it
    // is, and stay alive, as long as the rows use the reader; a copy of the tool would not see the
    // reads.
    BTSessionParameterRows::Reader reader()
    {
        return [this](const OMString& name, OctetData& data, uint16_t offset, uint32_t count) {
            // The name is recorded before the outcome is known, so wasRead() is also true for a
            // read that failed. The tests rely on this to tell the failing row from the rows
            // behind it.
            reads.push_back(name.str());
            const auto it = references.find(name.str());
            if (it == references.end() || std::find(failing.begin(), failing.end(), name.str()) != failing.end())
                return false;
            const Bytes& all = it->second;
            // A count of 0 asks for the whole reference. A shortened or even empty reference is
            // then handed over as a success, and the row itself has to notice that bytes are
            // missing.
            const uint32_t wanted = count == 0 ? static_cast<uint32_t>(all.size()) : count;
            // A fixed range that runs past the end is refused instead of cut. A count of 0 with an
            // offset above 0 is refused as well, because the full length is then added to the
            // offset.
            if (offset + wanted > all.size())
                return false;
            data = OctetData(all.data() + offset, wanted);
            return true;
        };
    }
    bool wasRead(const std::string& name) const { return std::find(reads.begin(), reads.end(), name) != reads.end(); }
};

FakeTool completeTool(uint32_t version)
{
    FakeTool tool;
    tool.references = SessionParameterToolDetail::completeParameterTool(version);
    return tool;
}

// The trigger word as the session sets it.
BTSessionParameterRows::TriggerSetter triggerInto(ToolParameters& tool)
{
    // The setter keeps a reference to the tool parameters, which must outlive it. Bits 0 to 3
    // stand for handle trigger, front trigger, push start and safety guard, and each call
    // overwrites all four: flags of 4 leave just the push start set.
    return [&tool](uint16_t flags) {
        ToolTriggerConfiguration& t = tool.getItsToolTriggerConfiguration();
        t.setIsToolEquippedOfAHandleTrigger((flags & 1) != 0);
        t.setIsToolEquippedOfAFrontTrigger((flags & 2) != 0);
        t.setIsToolEquippedOfAPushStart((flags & 4) != 0);
        t.setIsToolEquippedOfASafetyTriggerGuard((flags & 8) != 0);
    };
}

// Ties a fake tool, the parameter set, the frame adapter and the rows together for one interface
// version. The order of the members matters: they are constructed in the order of declaration, and
// the rows take the parameters, the adapter and the tool's reader, so these three have to stand
// before them. Since the reader points into the tool member, a Session must not be copied or
// moved.
struct Session {
    // A fake without references is replaced by the complete tool of the version, so a test that
    // wants a changed tool has to start from completeTool() and pass that in.
    explicit Session(uint32_t version, FakeTool fake = FakeTool())
        : tool(fake.references.empty() ? completeTool(version) : std::move(fake)),
          adapter(new BatteryToolAPIAdapter(static_cast<Enum_BTAPIVersion>(version))),
          rows(parameters, adapter.get(), tool.reader(), triggerInto(parameters))
    {
    }
    // As the session's full read: the set reset first.
    int readBoth()
    {
        parameters.clear();
        // The static half runs first and gives the level; if it fails, its status is returned and
        // the dynamic half is not read.
        const int first = rows.readStatic(level);
        return first != 0 ? first : rows.readDynamic();
    }
    std::string markup()
    {
        OMString text;
        // A value-returning helper cannot use ASSERT_EQ, which returns without a value. On failure
        // the test goes on with whatever text there is.
        EXPECT_EQ(parameters.readToolParameters(text), 0);
        return text.str();
    }

    SerializerFactoryScope factory;
    FakeTool tool;
    ToolParameters parameters;
    std::unique_ptr<BatteryToolAPIAdapter> adapter;
    BTSessionParameterRows rows;
    uint8_t level = 0;
};

class SessionParameterRowsVersions : public testing::TestWithParam<uint32_t> {};

// Both halves of complete tools to markup, and the markup loaded back into a fresh set gives the same text.
TEST_P(SessionParameterRowsVersions, BothHalvesGiveTheGoldenMarkup)
{
    // Dates are held as seconds, so the zone is fixed to keep the results independent of the
    // machine's own zone.
    TimeZone zone("UTC");
    Session session(GetParam());
    ASSERT_EQ(session.readBoth(), 0);
    // The level is the decimal version written as two BCD digits: 57 gives 5 * 16 + 7 = 87, which
    // is 0x57.
    EXPECT_EQ(session.level, GetParam() / 10 * 16 + GetParam() % 10);
    const std::string text = session.markup();
    const std::string name = "BTSessionParameters.V" + std::to_string(GetParam()) + ".txt";
    EXPECT_EQ(text, readGolden(name, text));

    ToolParameters loaded;
    ASSERT_EQ(loaded.writeToolParameters(text), 0);
    OMString again;
    ASSERT_EQ(loaded.readToolParameters(again), 0);
    EXPECT_EQ(again.str(), text);
}

// The three versions lie on different sides of the gates at 37 and 57: 36 is below both, 46
// between them, 57 at the upper one. A new gate needs a version on its other side here, with its
// golden file.
INSTANTIATE_TEST_SUITE_P(Versions, SessionParameterRowsVersions, testing::Values(36u, 46u, 57u));

// The references read by version: the minimum torque from 37 on, the tool bus and the prevailing threshold
// from 57 on; without them the minimum torques are a tenth of the maximum and the gyroscope is absent.
TEST(SessionParameterRows, VersionGatedReferences)
{
    struct Case {
        uint32_t version;
        bool minTorque;
        bool toolbus;
        double prevailing;
    };
    // 56 and 57 sit directly on either side of the later gate. One flag serves both the tool bus
    // and the prevailing threshold because they share it.
    const Case cases[] = {
        {36, false, false, 0.0}, {46, true, false, 0.0}, {56, true, false, 0.0}, {57, true, true, 12.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        Session session(c.version);
        // Set beforehand so that the older versions have something to clear: the final check then
        // shows that readStatic() writes false, and not that the flag was merely untouched. For
        // the same reason the test calls readStatic() directly, since readBoth() would reset the
        // set first.
        session.parameters.getItsToolAccessoryConfiguration().setIsToolEquippedOfAGyroscope(true);
        ASSERT_EQ(session.rows.readStatic(session.level), 0);
        EXPECT_EQ(session.tool.wasRead("ToolMinTorque"), c.minTorque);
        EXPECT_EQ(session.tool.wasRead("ToolbusConfiguration"), c.toolbus);
        EXPECT_EQ(session.tool.wasRead("PulsePrevailingThreshold"), c.toolbus);
        const ToolCharacteristics& ch = session.parameters.getItsToolCharacteristics();
        EXPECT_DOUBLE_EQ(ch.getRToolMinimumTorque(), c.minTorque ? 2.0 : ch.getRToolMaximumTorque() * 0.1);
        EXPECT_DOUBLE_EQ(ch.getRToolMinimumTorqueLowVoltage(),
                         c.minTorque ? 1.8 : ch.getRToolMaximumTorqueLowVoltage() * 0.1);
        EXPECT_DOUBLE_EQ(ch.getRPulsePrevailingThreshold(), c.prevailing);
        EXPECT_EQ(session.parameters.getItsToolAccessoryConfiguration().getIsToolEquippedOfAGyroscope(), c.toolbus);
    }
}

// The worked examples: versions, hardware version, lights, gear ratio, dates, temperatures and accessories.
TEST(SessionParameterRows, DecodedValues)
{
    TimeZone zone("UTC");
    Session session(57);
    ASSERT_EQ(session.readBoth(), 0);
    const ToolParameters& p = session.parameters;
    const ToolIdentification& id = p.getItsToolIdentification();
    EXPECT_EQ(id.getUsApplicationVersion(), 2);
    EXPECT_EQ(id.getUsApplicationRevision(), 15);
    EXPECT_EQ(id.getUsApplicationBuild(), 3);
    EXPECT_EQ(id.getUsRCnumber(), 7);
    EXPECT_EQ(id.getUsBootLoaderRevision(), 10);
    // The hardware version is one word whose high byte is the type and whose low byte is the
    // revision: 0x1234 splits into 0x12 and 0x34.
    EXPECT_EQ(id.getUsHWVersion(), 0x1234);
    EXPECT_EQ(id.getUsHWType(), 0x12);
    EXPECT_EQ(id.getUsHWRevision(), 0x34);
    EXPECT_EQ(id.getEWifiModuleType(), 2);
    EXPECT_EQ(id.getProductionDate().getTime(), 1577232000); // 25/12/2019 00:00:00 UTC
    EXPECT_EQ(p.getItsMaintenanceAlarm(2)->getDate().getTime(), 946598400); // 31/12/1999
    const ToolLights& l = p.getItsToolLights();
    // The held light values are percentages, not the raw bytes of the tool.
    EXPECT_EQ(l.getUiPWMRatioForYellowLed(), 100u);
    EXPECT_EQ(l.getUiPWMRatioForGreenLed(), 50u);
    EXPECT_EQ(l.getUiPWMRatioForRedLed(), 0u);
    EXPECT_EQ(l.getUiPWMRatioForFrontRedLed(), 0u);
    EXPECT_EQ(l.getUiPWMRatioForFrontGreenLed(), 100u);
    EXPECT_DOUBLE_EQ(p.getItsToolCharacteristics().getRGearRatio(), 10.0);
    EXPECT_EQ(p.getItsToolCharacteristics().getItsMotorTuneParameters().getMotorPolePairs(), 4);
    EXPECT_EQ(p.getItsToolCharacteristics().getItsMotorTuneParameters().getElectricalOffset(), -10);
    EXPECT_DOUBLE_EQ(p.getItsTorqueConfiguration().getRTorqueCurrentFactor(), 1.5);
    EXPECT_DOUBLE_EQ(p.getItsEmbeddedTorqueTransducer(0)->getRCalibrationValue(), 2.5);
    EXPECT_EQ(p.getItsMaintenanceAlarm(1)->getSText(), "Angle head");
    EXPECT_TRUE(p.getItsToolAccessoryConfiguration().getIsToolEquippedOfAFrontLight());
    EXPECT_TRUE(p.getItsToolAccessoryConfiguration().getIsToolEquippedOfAQRRFID());
    EXPECT_TRUE(p.getItsToolTriggerConfiguration().getIsToolEquippedOfAPushStart());
    EXPECT_FALSE(p.getItsToolTriggerConfiguration().getIsToolEquippedOfAFrontTrigger());
    EXPECT_EQ(p.getItsToolMaintenance().getUiNumberOfTights(), 0x1234u);
    EXPECT_EQ(p.getItsToolHMI().getStatus().getLength(), 8u);
}

// A reply shorter than the bytes a row decodes fails the half at that row: later references are not read and
// the values of earlier rows stay.
TEST(SessionParameterRows, ShortRepliesFailTheRow)
{
    struct Case {
        const char* name;
        std::size_t length;
        bool dynamic;
        const char* next;
    };
    // Each entry cuts one reference to the given length and names a reference that comes later in
    // the same half. Length 0 covers a reply that arrives empty, and 95 is one byte short of three
    // alarm texts of 32.
    const Case cases[] = {
        {"ApplicationVersion", 9, false, "BootSW"},
        {"BootSW", 4, false, "EEPROMRevision"},
        {"ProductionDate", 3, false, "ApplicationVersion"},
        {"GearRatio", 11, false, "MotorTune"},
        {"StartOffThreshold", 10, false, "Mode"},
        {"HMI PSet password", 2, false, "HMI Calib. password"},
        {"CommModule", 7, false, "TorqueTransducerConfig"},
        {"OutsignalsConfig", 5, false, "TemperatureLimits"},
        {"MaintenanceAlarmText", 95, false, "MaintenanceAlarmThreshold"},
        {"ToolbusConfiguration", 0, false, "PulsePrevailingThreshold"},
        {"Torque Filter frequency", 2, false, "HWSerialNumber"},
        {"AccessoriesParameters", 14, true, "TighteningCounter"},
        {"TighteningCounter", 4, true, "TorqueLastCalibrationDate"},
        {"MaintenanceAlarmCounters", 8, true, "TorqueMaxCounter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTool fake = completeTool(57);
        fake.references[c.name].resize(c.length);
        Session session(57, fake);
        // The dynamic half is run alone, so it must work on a set that no static read has filled.
        // That is also why the manufacturer name is checked for the static cases only.
        const int result = c.dynamic ? session.rows.readDynamic() : session.rows.readStatic(session.level);
        EXPECT_EQ(result, 1);
        EXPECT_TRUE(session.tool.wasRead(c.name));
        EXPECT_FALSE(session.tool.wasRead(c.next));
        if (!c.dynamic) {
            // The manufacturer is decoded ahead of every static row in the table, so its value
            // shows that a later failure does not roll back what was already stored.
            EXPECT_EQ(session.parameters.getItsToolIdentification().getSManufacturerName(), "Kelvo");
        }
    }
}

// A failed read ends the half; without a frame adapter nothing is read.
TEST(SessionParameterRows, FailedReadsAndNoAdapter)
{
    Session session(46);
    // The reference is still present but its read fails, which must end the half in the same way
    // as a short reply.
    session.tool.failing.push_back("Torque Filter frequency");
    EXPECT_EQ(session.rows.readStatic(session.level), 1);
    EXPECT_EQ(session.parameters.getItsToolTriggerConfiguration().getUsMiddleCoursePositiveThreshold(), 620);
    EXPECT_EQ(session.parameters.getItsVoltageSupervision().getUsStandbyDelay(), 60u);
    EXPECT_FALSE(session.tool.wasRead("HWSerialNumber"));
    // The level is set even though the half failed, so a caller must go by the status and not by
    // the level to know whether the read was complete.
    EXPECT_EQ(session.level, 0x46);

    FakeTool fake = completeTool(46);
    ToolParameters parameters;
    // The trigger setter is null as well. That is harmless here because the missing adapter ends
    // both halves and the single read before any reference is asked for, as the empty list of
    // reads confirms.
    BTSessionParameterRows rows(parameters, nullptr, fake.reader(), nullptr);
    uint8_t level = 0;
    EXPECT_EQ(rows.readStatic(level), 1);
    EXPECT_EQ(rows.readDynamic(), 1);
    OMString value = "old";
    EXPECT_EQ(rows.readParameter(84, value), 1);
    EXPECT_EQ(value, "");
    EXPECT_TRUE(fake.reads.empty());
}

// The single parameters by number: the value text, or the status with an empty value.
TEST(SessionParameterRows, SingleParameters)
{
    // A case without a reference uses the complete tool unchanged. With one, the bytes replace
    // that reference whole, so they also decide its length.
    struct Case {
        uint32_t version;
        int32_t id;
        const char* reference; // replaced by the bytes below when not null
        Bytes bytes;
        int status;
        std::string value;
    };
    // The motor tune record is a head of six words, 12 bytes, followed by 32 correction words of
    // 64 bytes. Byte 8 is the low byte of the fifth head word, the pole pairs; parameter 17
    // reports poles, so 4 pairs are expected as "8".
    Bytes tune(76, 0);
    tune[8] = 4;
    // Gives each correction word a different low byte under a constant high byte 0xA0, so that
    // swapped bytes or shifted words would show in the text.
    for (int at = 12; at < 76; at += 2) {
        tune[at] = static_cast<uint8_t>(at);
        tune[at + 1] = 0xA0;
    }
    std::string table;
    // The expected text has four hexadecimal digits per word, high byte first: offset 12 gives
    // A00C, offset 16 gives A010 and the last, 74, gives A04A. Offsets below 16 print as one digit
    // and need the extra zero.
    for (int at = 12; at < 76; at += 2)
        table += "A0" + std::string(at < 16 ? "0" : "") + [at] {
            char b[3];
            std::snprintf(b, sizeof b, "%X", at);
            return std::string(b);
        }();
    // Three alarm texts of 32 characters without a terminator: parameter 66 must stop at its 32
    // and not run on into the next text.
    Bytes alarmTexts(96, 'x');
    // A parameter needs just the bytes it decodes: four bytes of AccessoriesParameters are enough
    // for 39, where 0x000186A0 is 100000 and a ratio of 10, but not for 40. Parameter 81 prints
    // hexadecimal and accepts a two-byte revision as "A.0", while a single byte gives 1.
    // Parameters 84 and 86 follow the version gates of the full read and give statusNotHandled
    // below them, which differs from the 1 for a failed read or a refused number such as 3 or 83.
    const Case cases[] = {
        {57, 0, nullptr, {}, 0, "line 4"},
        {57, 1, "ToolType", {0x00, 0x45, 0x00, 0x02}, 0, "direct+"},
        {57, 1, "ToolType", {0x00, 0x45, 0x00, 0x01}, 0, "direct-"},
        {57, 2, nullptr, {}, 0, "2.500000"},
        {57, 6, nullptr, {}, 0, "25/12/2019"},
        {57, 13, nullptr, {}, 0, "30.000000"},
        {57, 16, nullptr, {}, 0, "-10"},
        {57, 17, "MotorTune", tune, 0, "8"},
        {57, 31, "MotorTune", tune, 0, table},
        {57, 31, "MotorTune", Bytes(74, 0), 1, ""},
        {57, 29, nullptr, {}, 0, "4660"},
        {57, 37, nullptr, {}, 0, "1.10.3"},
        {57, 39, "AccessoriesParameters", {0x00, 0x01, 0x86, 0xA0}, 0, "10"},
        {57, 40, "AccessoriesParameters", {0x00, 0x01, 0x86, 0xA0}, 1, ""},
        {57, 42, nullptr, {}, 0, "50"},
        {57, 45, nullptr, {}, 0, "true"},
        {57, 46, nullptr, {}, 0, "false"},
        {57, 87, nullptr, {}, 0, "true"},
        {57, 54, nullptr, {}, 0, "true"},
        {57, 55, nullptr, {}, 0, "1.5"},
        {57, 57, nullptr, {}, 0, "128.000000"},
        {57, 64, nullptr, {}, 0, "15/03/2021"},
        {57, 65, "MaintenanceDate", Bytes(8, 0x11), 1, ""},
        {57, 66, "MaintenanceAlarmText", alarmTexts, 0, std::string(32, 'x')},
        {57, 68, "MaintenanceAlarmText", Bytes(64, 'x'), 1, ""},
        {57, 67, nullptr, {}, 0, "Angle head"},
        {57, 70, nullptr, {}, 0, "20"},
        {57, 80, nullptr, {}, 0, "tool_family_battery_tamsel"},
        {57, 80, "ToolType", {0x00, 0x41, 0x00, 0x00}, 0, "tool_family_unkown"},
        {57, 81, nullptr, {}, 0, "7.2"},
        {57, 81, "EEPROMRevision", {0x0A, 0x00}, 0, "A.0"},
        {57, 81, "EEPROMRevision", {0x0A}, 1, ""},
        {57, 82, nullptr, {}, 0, "B.C"},
        {57, 84, nullptr, {}, 0, "2.000000"},
        {36, 84, nullptr, {}, BTSessionParameterRows::statusNotHandled, ""},
        {57, 86, nullptr, {}, 0, "true"},
        {56, 86, nullptr, {}, BTSessionParameterRows::statusNotHandled, ""},
        {57, 3, nullptr, {}, 1, ""},
        {57, 83, nullptr, {}, 1, ""},
        {57, 11, "ElectronicsTemp", {0x08}, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " V" << c.version);
        FakeTool fake = completeTool(c.version);
        if (c.reference != nullptr)
            fake.references[c.reference] = c.bytes;
        Session session(c.version, fake);
        // Starts with a text so that the failing cases prove the output is emptied, not left
        // alone.
        OMString value = "old";
        EXPECT_EQ(session.rows.readParameter(c.id, value), c.status);
        EXPECT_EQ(value.str(), c.value);
        // With an unchanged tool a failure comes from the number or the version, and that must be
        // decided before the tool is asked. The cases with replaced bytes are left out because
        // they fail after a read.
        if (c.status != 0 && c.reference == nullptr) {
            EXPECT_TRUE(session.tool.reads.empty());
        }
    }
}

// The side effects of the single parameters on the held set.
TEST(SessionParameterRows, SingleParameterSideEffects)
{
    Session session(57);
    OMString value;
    // Reading a single parameter also updates the held set, so later users of the set see the new
    // value without a full read.
    ASSERT_EQ(session.rows.readParameter(39, value), 0);
    EXPECT_DOUBLE_EQ(session.parameters.getItsToolAccessoryConfiguration().getRGearRatio(), 1.25);
    ASSERT_EQ(session.rows.readParameter(38, value), 0);
    EXPECT_EQ(session.parameters.getItsToolIdentification().getUsApplicationRevision(), 15);
    // The returned text must agree with the one the set builds from the version fields just
    // stored, so the two forms cannot drift apart.
    EXPECT_EQ(value, session.parameters.getSoftwareVersion());
    ASSERT_EQ(session.rows.readParameter(52, value), 0);
    EXPECT_EQ(value, "true");
    EXPECT_TRUE(session.parameters.getItsToolTriggerConfiguration().getIsToolEquippedOfAPushStart());
    ASSERT_EQ(session.rows.readParameter(86, value), 0);
    EXPECT_TRUE(session.parameters.getItsToolAccessoryConfiguration().getIsToolEquippedOfAGyroscope());
}

TEST(SessionParameterRows, BcdDates)
{
    TimeZone zone("UTC");
    struct Case {
        Bytes bytes;
        const char* text;
        int32_t seconds;
    };
    // The bytes are day, month, century and year: 0x15, 0x03, 0x20, 0x21 is 15/03/2021. The text
    // is made from the digits without a check, so month 13 or the byte 0xAB still appears in it,
    // while the conversion to a time gives 0 for both.
    const Case cases[] = {{{0x15, 0x03, 0x20, 0x21}, "15/03/2021", 1615766400},
                          {{0x31, 0x12, 0x19, 0x99}, "31/12/1999", 946598400},
                          {{0x00, 0x13, 0x20, 0x21}, "00/13/2021", 0},
                          {{0xAB, 0x01, 0x20, 0x21}, "AB/01/2021", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(BTSessionParameterRows::bcdDateText(c.bytes.data()), c.text);
        TimeValue date;
        // A time other than 0 is set first, so that the expected 0 of an invalid date shows it was
        // written and the old value did not simply stay.
        date.setTime(5);
        BTSessionParameterRows::setBCDDate(date, c.bytes.data());
        EXPECT_EQ(date.getTime(), c.seconds) << c.text;
    }
}

} // namespace SessionParameterRowsTestDetail
