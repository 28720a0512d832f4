// The battery tool's parameter references decoded into the tool parameters: the two halves against golden
// markup for tools of several interface versions, the worked examples, short replies and the single parameters.
#include "batterytool/BTSessionParameterRows.h"

#include "SerializationForms.h"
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

using BatteryToolTarnDeviceManagerImplementationPkg::BTSessionParameterRows;

namespace {

using Bytes = std::vector<uint8_t>;

std::string goldenPath(const std::string& name) { return std::string(KELVO_TEST_SOURCE_DIR) + "/golden/" + name; }

// Set KELVO_WRITE_GOLDEN=1 to write a missing golden file from the current output (then check it by eye).
std::string readGolden(const std::string& name, const std::string& current)
{
    if (std::getenv("KELVO_WRITE_GOLDEN") != nullptr && !std::ifstream(goldenPath(name)).good())
        std::ofstream(goldenPath(name), std::ios::binary) << current;
    std::ifstream in(goldenPath(name), std::ios::binary);
    EXPECT_TRUE(in.good()) << goldenPath(name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Bytes textBytes(const std::string& text, std::size_t size)
{
    Bytes bytes(text.begin(), text.end());
    bytes.resize(size, 0);
    return bytes;
}

// The tool's references as the session's read hands them over (numeric ones little-endian, records
// big-endian), every read recorded.
struct FakeTool {
    std::map<std::string, Bytes> references;
    std::vector<std::string> reads;
    std::vector<std::string> failing;

    BTSessionParameterRows::Reader reader()
    {
        return [this](const OMString& name, OctetData& data, uint16_t offset, uint32_t count) {
            reads.push_back(name.str());
            const auto it = references.find(name.str());
            if (it == references.end() || std::find(failing.begin(), failing.end(), name.str()) != failing.end())
                return false;
            const Bytes& all = it->second;
            const uint32_t wanted = count == 0 ? static_cast<uint32_t>(all.size()) : count;
            if (offset + wanted > all.size())
                return false;
            data = OctetData(all.data() + offset, wanted);
            return true;
        };
    }
    bool wasRead(const std::string& name) const
    {
        return std::find(reads.begin(), reads.end(), name) != reads.end();
    }
};

// The trigger word as the session sets it.
BTSessionParameterRows::TriggerSetter triggerInto(ToolParameters& tool)
{
    return [&tool](uint16_t flags) {
        ToolTriggerConfiguration& t = tool.getItsToolTriggerConfiguration();
        t.setIsToolEquippedOfAHandleTrigger((flags & 1) != 0);
        t.setIsToolEquippedOfAFrontTrigger((flags & 2) != 0);
        t.setIsToolEquippedOfAPushStart((flags & 4) != 0);
        t.setIsToolEquippedOfASafetyTriggerGuard((flags & 8) != 0);
    };
}

// A complete tool of the interface version: every reference both halves read.
FakeTool completeTool(uint32_t version)
{
    FakeTool tool;
    auto& r = tool.references;
    r["Manufacturer"] = textBytes("Kelvo", 32);
    r["Model"] = textBytes("BTK-1200", 32);
    r["SerialNumber"] = textBytes("A1234567", 16);
    r["UserComment"] = textBytes("line 4", 32);
    r["UserInformation1"] = textBytes("info one", 32);
    r["UserInformation2"] = textBytes("info two", 32);
    r["ProductionDate"] = {0x25, 0x12, 0x20, 0x19};
    r["ApplicationVersion"] = {0x02, 0x00, 0x15, 0x00, 0x03, 0x00, 0x07, 0x00, 0x00,
                               static_cast<uint8_t>(((version / 10) << 4) | (version % 10)), 0x0B, 0x00, 0x0C, 0x00, 0, 0};
    r["BootSW"] = {0x01, 0x00, 0x10, 0x00, 0x03, 0x00};
    r["EEPROMRevision"] = {0x07, 0x00, 0x02, 0x00};
    r["ToolType"] = {0x00, 0x45, 0x00, 0x03};
    r["ToolMaxTorque"] = {0x2C, 0x01, 0x18, 0x01, 0xF4, 0x01, 0xE0, 0x01}; // 30.0, 28.0, 50.0, 48.0 N.m
    r["ToolMinTorque"] = {0x14, 0x00, 0x12, 0x00};
    r["ToolNominalTorque"] = {0xC8, 0x00, 0xB4, 0x00};
    r["ToolMaxSpeed"] = {0xDC, 0x05, 0xB0, 0x04};
    r["Tool Max Acceleration"] = {0x10, 0x27, 0x88, 0x13, 0x64, 0x00, 0x32, 0x00};
    r["GearRatio"] = {0x00, 0x01, 0x86, 0xA0, 0x00, 0x00, 0x27, 0x10, 0x00, 0x00, 0x4E, 0x20};
    Bytes tune(84, 0);
    tune[0] = 2;
    tune[4] = 0xF6;
    tune[5] = 0xFF; // electrical offset -10
    tune[8] = 4;    // pole pairs
    tune[10] = 12;
    for (int i = 12; i < 76; ++i)
        tune[i] = static_cast<uint8_t>(i);
    tune[80] = 0x40;
    r["MotorTune"] = tune;

    Bytes motor(version >= 40 && version < 57 ? 116 : 120, 0);
    for (std::size_t i = 0; i < motor.size(); ++i)
        motor[i] = static_cast<uint8_t>(i % 7);
    r["MotorControl"] = motor;
    r["Releases"] = {0x05, 0x00};
    r["MotorType"] = {0x91, 0x01};
    r["StartOffThreshold"] = {0x6C, 0x02, 0xF8, 0x00, 0x0A, 0x00, 0x70, 0x02, 0xFA, 0x00, 0x0B, 0x00};
    r["Mode"] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00};
    r["HMI Status"] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};
    r["HMI PSet password"] = {0x00, 0x00, 0x04, 0xD2};
    r["HMI Calib. password"] = {0x00, 0x00, 0x16, 0x2E};
    r["Standby delay"] = {0x3C, 0x00};
    r["Torque Filter frequency"] = {0xF4, 0x01, 0xC8, 0x00};
    r["HWSerialNumber"] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
    r["CommModule"] = {0x40, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00};
    r["TorqueTransducerConfig"] = {0x01, 0x00, 0x00, 0x00};
    r["TorqueCurrent"] = {0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x00, 0x3F}; // 1.5, 0.5
    r["TorqueAmplification"] = {0x03, 0x00, 0x40, 0x00, 0x00, 0x08, 0x04, 0x00, 0x41, 0x00, 0x10, 0x08};
    r["CalibrationValue"] = {0x00, 0x02, 0x80, 0x00, 0x00, 0x01, 0x00, 0x00};
    r["InitialCalibrationValue"] = {0x00, 0x02, 0x40, 0x00, 0x00, 0x01, 0x00, 0x00};
    r["SpanReference"] = {0xE8, 0x03, 0x0A, 0x00, 0xD0, 0x07, 0x14, 0x00};
    r["OffsetReference"] = {0x64, 0x00, 0xC8, 0x00, 0x65, 0x00, 0xC9, 0x00};
    r["PulsesPerRevolution"] = {0x00, 0x10};
    r["OffsetCMT"] = {0x00, 0x08, 0x01, 0x08, 0x00, 0x09, 0x01, 0x09};
    r["OutsignalsConfig"] = {0xFF, 0x80, 0x00, 0x40, 0xC0, 0x99, 0x01, 0xFE};
    r["TemperatureLimits"] = {0x00, 0x04, 0x00, 0x05, 0x40, 0x00};
    Bytes alarms = textBytes("Gear box", 32);
    Bytes second = textBytes("Angle head", 32);
    Bytes third = textBytes("Motor", 32);
    alarms.insert(alarms.end(), second.begin(), second.end());
    alarms.insert(alarms.end(), third.begin(), third.end());
    r["MaintenanceAlarmText"] = alarms;
    r["MaintenanceAlarmThreshold"] = {0, 0, 0x27, 0x10, 0, 0, 0x4E, 0x20, 0, 1, 0, 0};
    r["MaintenanceDate"] = {0x01, 0x02, 0x20, 0x22, 0x15, 0x03, 0x20, 0x21, 0x31, 0x12, 0x19, 0x99};
    r["WarrantyDate"] = {0x30, 0x06, 0x20, 0x24};
    r["HWVersion"] = {0x34, 0x12};
    r["ToolbusConfiguration"] = {0x80, 0x00};
    r["PulsePrevailingThreshold"] = {0x7B, 0x00};
    // The dynamic half.
    r["AccessoriesConfiguration"] = {0x41, 0x02, 0x02, 0x00, 0x05, 0x00, 0x00, 0x00};
    r["AccessoriesParameters"] = {0x00, 0x00, 0x30, 0xD4, 0x00, 0x01, 0x23, 0x28,
                                  0x01, 0xF4, 0x00, 0x03, 0x00, 0x1E, 0x00, 0x02};
    r["TighteningCounter"] = {0x00, 0x00, 0x12, 0x34, 0x00, 0x00, 0x00, 0x56};
    r["TorqueLastCalibrationDate"] = {0x10, 0x01, 0x20, 0x23, 0x11, 0x01, 0x20, 0x23};
    r["TorqueNextCalibrationDate"] = {0x10, 0x01, 0x20, 0x24, 0x11, 0x01, 0x20, 0x24};
    r["TightsAtCalibration"] = {0x00, 0x00, 0x03, 0xE8, 0x00, 0x00, 0x07, 0xD0};
    r["MaintenanceAlarmCounters"] = {0, 0, 0, 10, 0, 0, 0, 20, 0, 0, 0, 30};
    r["TorqueMaxCounter"] = {0x00, 0x07, 0x00, 0x09};
    r["WearParameters"] = {0, 0, 0x27, 0x10, 0, 0, 0x4E, 0x20, 0, 0, 0x75, 0x30, 0, 0, 0x9C, 0x40};
    r["ConsumedLifeTime"] = {0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00, 0x28, 0x00};
    if (version < 40) {
        // The older layouts: two torque words, two acceleration words, one filter word, the tightenings only.
        r["ToolMaxTorque"].resize(4);
        r["Tool Max Acceleration"].resize(4);
        r["Torque Filter frequency"].resize(2);
        r["TighteningCounter"].resize(4);
    }
    return tool;
}

struct Session {
    explicit Session(uint32_t version, FakeTool fake = FakeTool())
        : tool(fake.references.empty() ? completeTool(version) : std::move(fake)),
          adapter(new BatteryToolAPIAdapter(static_cast<Enum_BTAPIVersion>(version))),
          rows(parameters, adapter.get(), tool.reader(), triggerInto(parameters))
    {
    }
    int readBoth()
    {
        const int first = rows.readStatic(level);
        return first != 0 ? first : rows.readDynamic();
    }
    std::string markup()
    {
        OMString text;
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

} // namespace

class SessionParameterRowsVersions : public testing::TestWithParam<uint32_t> {};

// Both halves of complete tools to markup, and the markup loaded back into a fresh set gives the same text.
TEST_P(SessionParameterRowsVersions, BothHalvesGiveTheGoldenMarkup)
{
    TimeZone zone("UTC");
    Session session(GetParam());
    ASSERT_EQ(session.readBoth(), 0);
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
    const Case cases[] = {{36, false, false, 0.0}, {46, true, false, 0.0}, {56, true, false, 0.0}, {57, true, true, 12.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        Session session(c.version);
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
    EXPECT_EQ(id.getUsHWVersion(), 0x1234);
    EXPECT_EQ(id.getUsHWType(), 0x12);
    EXPECT_EQ(id.getUsHWRevision(), 0x34);
    EXPECT_EQ(id.getEWifiModuleType(), 2);
    EXPECT_EQ(id.getProductionDate().getTime(), 1577232000); // 25/12/2019 00:00:00 UTC
    EXPECT_EQ(p.getItsMaintenanceAlarm(2)->getDate().getTime(), 946598400); // 31/12/1999
    const ToolLights& l = p.getItsToolLights();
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
    const Case cases[] = {
        {"ApplicationVersion", 9, false, "BootSW"},        {"BootSW", 4, false, "EEPROMRevision"},
        {"ProductionDate", 3, false, "ApplicationVersion"}, {"GearRatio", 11, false, "MotorTune"},
        {"StartOffThreshold", 10, false, "Mode"},           {"HMI PSet password", 2, false, "HMI Calib. password"},
        {"CommModule", 7, false, "TorqueTransducerConfig"}, {"OutsignalsConfig", 5, false, "TemperatureLimits"},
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
        const int result = c.dynamic ? session.rows.readDynamic() : session.rows.readStatic(session.level);
        EXPECT_EQ(result, 1);
        EXPECT_TRUE(session.tool.wasRead(c.name));
        EXPECT_FALSE(session.tool.wasRead(c.next));
        if (!c.dynamic) {
            EXPECT_EQ(session.parameters.getItsToolIdentification().getSManufacturerName(), "Kelvo");
        }
    }
}

// A failed read ends the half; without a frame adapter nothing is read.
TEST(SessionParameterRows, FailedReadsAndNoAdapter)
{
    Session session(46);
    session.tool.failing.push_back("Torque Filter frequency");
    EXPECT_EQ(session.rows.readStatic(session.level), 1);
    EXPECT_EQ(session.parameters.getItsToolTriggerConfiguration().getUsMiddleCoursePositiveThreshold(), 620);
    EXPECT_EQ(session.parameters.getItsVoltageSupervision().getUsStandbyDelay(), 60u);
    EXPECT_FALSE(session.tool.wasRead("HWSerialNumber"));
    EXPECT_EQ(session.level, 0x46);

    FakeTool fake = completeTool(46);
    ToolParameters parameters;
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
    struct Case {
        uint32_t version;
        int32_t id;
        const char* reference; // replaced by the bytes below when not null
        Bytes bytes;
        int status;
        std::string value;
    };
    Bytes tune(76, 0);
    tune[8] = 4;
    for (int at = 12; at < 76; at += 2) {
        tune[at] = static_cast<uint8_t>(at);
        tune[at + 1] = 0xA0;
    }
    std::string table;
    for (int at = 12; at < 76; at += 2)
        table += "A0" + std::string(at < 16 ? "0" : "") + [at] {
            char b[3];
            std::snprintf(b, sizeof b, "%X", at);
            return std::string(b);
        }();
    Bytes alarmTexts(96, 'x');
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
        OMString value = "old";
        EXPECT_EQ(session.rows.readParameter(c.id, value), c.status);
        EXPECT_EQ(value.str(), c.value);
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
    ASSERT_EQ(session.rows.readParameter(39, value), 0);
    EXPECT_DOUBLE_EQ(session.parameters.getItsToolAccessoryConfiguration().getRGearRatio(), 1.25);
    ASSERT_EQ(session.rows.readParameter(38, value), 0);
    EXPECT_EQ(session.parameters.getItsToolIdentification().getUsApplicationRevision(), 15);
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
    const Case cases[] = {{{0x15, 0x03, 0x20, 0x21}, "15/03/2021", 1615766400},
                          {{0x31, 0x12, 0x19, 0x99}, "31/12/1999", 946598400},
                          {{0x00, 0x13, 0x20, 0x21}, "00/13/2021", 0},
                          {{0xAB, 0x01, 0x20, 0x21}, "AB/01/2021", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(BTSessionParameterRows::bcdDateText(c.bytes.data()), c.text);
        TimeValue date;
        date.setTime(5);
        BTSessionParameterRows::setBCDDate(date, c.bytes.data());
        EXPECT_EQ(date.getTime(), c.seconds) << c.text;
    }
}
