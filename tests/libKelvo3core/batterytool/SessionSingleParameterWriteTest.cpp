// The single tool-parameter write: the identifier table (reference, offset, data, what the held parameters
// receive), the read-change-write identifiers, the version checks, and the failures that leave the model as it was.
#include "ParameterWriteFixture.h"

#include "tumgr/Enum_DeviceParameterId.h"
#include "toolparams/TemperatureSupervision.h"

#include <functional>
#include <string>
#include <vector>

namespace sessionsingleparameterwritetest {

namespace {

Enum_DeviceParameterId parameterNumber(int value)
{
    return static_cast<Enum_DeviceParameterId>(value);
}

class SessionSingleParameterWriteTest : public ParameterWriteFixture {
protected:
    using Check = std::function<bool(Session&)>;
    struct Case {
        int version;
        int id;
        std::string value;
        int result;
        std::string name; // the reference written; empty: nothing written
        uint16_t wordOffset;
        std::vector<uint16_t> words; // as the device receives them
        Check model; // what the held parameters hold afterwards
    };

    static std::vector<uint16_t> stream(const std::vector<uint8_t>& bytes) { return wordsOf(bytes); }

    void run(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE("id " + std::to_string(c.id) + " value " + c.value + " version " + std::to_string(c.version));
            Session& s = makeSession(c.version);
            prepare(c.value);
            device.clearCalls();
            EXPECT_EQ(s.writeToolParameter(parameterNumber(c.id), c.value.c_str()), c.result);
            std::vector<FakeTarnSession::Call> writes;
            for (const FakeTarnSession::Call& call : device.allCalls())
                if (call.operation == "write")
                    writes.push_back(call);
            if (c.name.empty()) {
                EXPECT_TRUE(writes.empty());
            } else {
                ASSERT_EQ(writes.size(), 1u);
                EXPECT_EQ(nameOf(writes[0].reference), c.name);
                EXPECT_EQ(writes[0].offset, c.wordOffset);
                EXPECT_EQ(writes[0].words, c.words);
            }
            if (c.model) {
                EXPECT_TRUE(c.model(s));
            }
            EXPECT_TRUE(s.getBParametersToRead());
        }
    }

    // The references that the read-change-write identifiers read (the tool type word unset but for the value 5).
    void prepare(const std::string& value)
    {
        std::vector<uint16_t> tune;
        for (uint16_t i = 0; i < 42; ++i)
            tune.push_back(static_cast<uint16_t>(0x100 + i));
        preloadWords("MotorTune", tune);
        preloadWords("SpanReference", {1, 2, 3, 4});
        preloadBytes("ToolType", value == "5" ? std::vector<uint8_t>{0x80, 0x44, 0x00, 0xC3}
                                              : std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF});
    }

    static std::vector<uint16_t> tuneWith(uint32_t index, const std::vector<uint16_t>& words)
    {
        std::vector<uint16_t> tune;
        for (uint16_t i = 0; i < 42; ++i)
            tune.push_back(static_cast<uint16_t>(0x100 + i));
        for (std::size_t i = 0; i < words.size(); ++i)
            tune[index + i] = words[i];
        return tune;
    }
};

} // namespace

TEST_F(SessionSingleParameterWriteTest, IdentityTextsDatesAndCodes)
{
    run({
        {57, 0, "Note", 0, "UserComment", 0, stream({'N', 'o', 't', 'e', 0, 0}),
         [](Session& s) { return s.getItsToolIdentification().getSUserComment() == "Note"; }},
        {57, 7, "S9", 0, "SerialNumber", 0, stream({'S', '9', 0, 0}),
         [](Session& s) { return s.getItsToolIdentification().getSSerialNumber() == "S9"; }},
        {57, 78, "abc", 0, "UserInformation2", 0, stream({'a', 'b', 'c', 0}),
         [](Session& s) { return s.getItsToolIdentification().getSUserInformation2() == "abc"; }},
        {57, 79, "7", 0, "Audio_Driver.Volume", 0, stream({'7', 0}), nullptr},
        {57, 6, "31/12/2024", 0, "ProductionDate", 0, stream({0x31, 0x12, 0x20, 0x24}),
         [](Session& s) {
             return s.getItsToolIdentification().getProductionDate().getTime() == dateOf("31/12/2024").getTime();
         }},
        {57, 6, "2024-12-31", 0, "ProductionDate", 0, stream(bcdOf(TimeValue())),
         [](Session& s) { return s.getItsToolIdentification().getProductionDate().getTime() == 0; }},
        {57, 27, "01/02/2030", 0, "WarrantyDate", 0, stream({0x01, 0x02, 0x20, 0x30}),
         [](Session& s) {
             return s.getToolParameters().getItsToolMaintenance().getWarrantyDate().getTime()
                    == dateOf("01/02/2030").getTime();
         }},
        {57, 29, "1234", 0, "TighteningCounter", 0, stream({0, 0, 0x04, 0xD2}),
         [](Session& s) { return s.getToolParameters().getItsToolMaintenance().getUiNumberOfTights() == 1234; }},
        {57, 103, "4321", 0, "HMI Calib. password", 0, stream({0, 0, 0x10, 0xE1}),
         [](Session& s) { return s.getToolParameters().getItsToolHMI().getUiCalibrationPassword() == 4321; }},
        {57, 80, "5", 0, "ToolType", 0, stream({0x80, 0x45, 0x00, 0xC3}),
         [](Session& s) { return s.getItsToolCharacteristics().getTToolFamily() == 5; }},
        // An unset tool type word (all ones) counts as 0.
        {57, 80, "6", 0, "ToolType", 0, stream({0x00, 0x06, 0x00, 0x00}), nullptr},
        {57, 9, "1", 3, "", 0, {}, nullptr},
        {57, 76, "1", 3, "", 0, {}, nullptr},
        {57, 5, "1", 1, "", 0, {}, nullptr},
        {57, 1, "1", 1, "", 0, {}, nullptr},
    });
}

TEST_F(SessionSingleParameterWriteTest, TorquesTransducersAndVersionChecks)
{
    run({
        {57,
         13,
         "12.37",
         0,
         "ToolMaxTorque",
         0,
         {123},
         [](Session& s) {
             return s.getItsToolCharacteristics().getRToolMaximumTorque() == 12.37
                    && s.getItsToolCharacteristics().getRToolMinimumTorque() == 0.0;
         }},
        {36,
         13,
         "12.37",
         0,
         "ToolMaxTorque",
         0,
         {123},
         [](Session& s) { return std::abs(s.getItsToolCharacteristics().getRToolMinimumTorque() - 1.237) < 1e-12; }},
        {36, 84, "5", 12, "", 0, {}, nullptr},
        {57,
         84,
         "5",
         0,
         "ToolMinTorque",
         0,
         {50},
         [](Session& s) { return s.getItsToolCharacteristics().getRToolMinimumTorque() == 5.0; }},
        {56, 89, "4.5", 12, "", 0, {}, nullptr},
        {57,
         89,
         "4.5",
         0,
         "PulsePrevailingThreshold",
         0,
         {45},
         [](Session& s) { return s.getItsToolCharacteristics().getRPulsePrevailingThreshold() == 4.5; }},
        {57, 62, "-1.5", 0, "ToolNominalTorque", 0, {0xFFF1}, nullptr},
        {57, 2, "1.5", 0, "CalibrationValue", 0, stream({0, 1, 0x80, 0}),
         [](Session& s) {
             return s.getToolParameters().getItsEmbeddedTorqueTransducer(0)->getRCalibrationValue() == 1.5;
         }},
        {57, 4, "0.5", 0, "InitialCalibrationValue", 0, stream({0, 0, 0x80, 0}), nullptr},
        {57,
         15,
         "70000",
         0,
         "OffsetCMT",
         1,
         {70000 & 0xFFFF},
         [](Session& s) {
             return s.getToolParameters().getItsAngleTransducer().getUsCosineOffset() == (70000 & 0xFFFF);
         }},
        {57,
         20,
         "77",
         0,
         "SpanReference",
         0,
         {1, 77, 3, 4},
         [](Session& s) {
             return s.getToolParameters().getItsEmbeddedTorqueTransducer(0)->getUsSpanTolerance() == 77;
         }},
        {57, 35, "02/03/2026", 0, "TorqueNextCalibrationDate", 0, stream({0x02, 0x03, 0x20, 0x26}), nullptr},
        {57, 55, "0.1", 0, "TorqueCurrent", 0, stream({0xCD, 0xCC, 0xCC, 0x3D}),
         [](Session& s) {
             return s.getItsTorqueConfiguration().getRTorqueCurrentFactor() == static_cast<double>(0.1f);
         }},
        {57,
         57,
         "84.5",
         0,
         "TemperatureLimits",
         1,
         {static_cast<uint16_t>(TemperatureSupervision::convertTemperatureToRaw12(85))},
         [](Session& s) {
             return s.getToolParameters().getItsTemperatureSupervision().getRTempAlarmReleaseLimit() == 84.5;
         }},
        {57, 58, "12", 0, "TightsAtCalibration", 0, stream({0, 0, 0, 12}), nullptr},
    });
}

TEST_F(SessionSingleParameterWriteTest, MotorTuneIsReadChangedAndWrittenBack)
{
    std::string digits;
    std::vector<uint16_t> table;
    for (uint16_t i = 0; i < 32; ++i) {
        char group[5];
        std::snprintf(group, sizeof group, "%04X", 0xA000 + i);
        digits += group;
        table.push_back(static_cast<uint16_t>(0xA000 + i));
    }
    run({
        {57, 16, "-3", 0, "MotorTune", 0, tuneWith(2, {0xFFFD}), nullptr},
        {57, 17, "8", 0, "MotorTune", 0, tuneWith(4, {4}), nullptr},
        {57, 17, "-7", 0, "MotorTune", 0, tuneWith(4, {0xFFFD}), nullptr},
        {57, 30, "9", 0, "MotorTune", 0, tuneWith(5, {9}), nullptr},
        {57, 31, digits, 0, "MotorTune", 0, tuneWith(6, table), nullptr},
        // A table that is not 128 hexadecimal digits is not written.
        {57, 31, digits.substr(0, 120), 1, "", 0, {}, nullptr},
    });
    // A reference too short for the word changed is not written back.
    references[0] = {"MotorTune", 20, 3, ""};
    Session& s = makeSession(57);
    preloadWords("MotorTune", {1, 2, 3});
    EXPECT_EQ(s.writeToolParameter(parameterNumber(17), "8"), 1);
    EXPECT_TRUE(writesTo("MotorTune").empty());
    EXPECT_TRUE(logs.contains("ERROR ! reference too short to change, ref=MotorTune"));
}

TEST_F(SessionSingleParameterWriteTest, AccessoriesAndTriggersTakeTheFlagBeforeTheWrite)
{
    run({
        {57, 40, "no", 0, "AccessoriesParameters", 2, stream({0, 1}),
         [](Session& s) { return s.getToolParameters().getItsToolAccessoryConfiguration().getBInverterModule(); }},
        {57, 40, "false", 0, "AccessoriesParameters", 2, stream({0, 0}), nullptr},
        {57, 39, "1.5", 0, "AccessoriesParameters", 0, stream({0, 0, 0x3A, 0x98}), nullptr},
        {57, 42, "12.37", 0, "AccessoriesParameters", 4, stream({0, 123}), nullptr},
        {57, 43, "300", 0, "AccessoriesParameters", 5, stream({0x01, 0x2C}),
         [](Session& s) { return s.getToolParameters().getItsToolAccessoryConfiguration().getUiIndexTorque() == 300; }},
        {57, 44, "70000", 0, "AccessoriesParameters", 6, stream({0x11, 0x70}),
         [](Session& s) { return s.getToolParameters().getItsToolAccessoryConfiguration().getRIndexSpeed() == 4464; }},
        {57, 45, "yes", 0, "AccessoriesConfiguration", 0, {0x0001, 0}, nullptr},
        {57,
         50,
         "TRUE",
         0,
         "AccessoriesConfiguration",
         0,
         {0, 0},
         [](Session& s) {
             return !s.getToolParameters()
                         .getItsToolAccessoryConfiguration()
                         .getIsToolEquippedOfAExternalTorqueAndAngleTransducer();
         }},
        {57, 51, "true", 0, "AccessoriesConfiguration", 0, {0x0040, 0}, nullptr},
        {57, 10050, "true", 0, "AccessoriesConfiguration", 0, {0, 0x0001}, nullptr},
        {57, 87, "on", 0, "AccessoriesConfiguration", 0, {0, 0x0002}, nullptr},
        {57,
         54,
         "true",
         0,
         "AccessoriesConfiguration",
         2,
         {0x0004},
         [](Session& s) {
             return s.getToolParameters().getItsToolTriggerConfiguration().getIsToolEquippedOfAPushStart();
         }},
    });
}

TEST_F(SessionSingleParameterWriteTest, MaintenanceAlarmsAndCounters)
{
    const std::string forty(40, 'w');
    run({
        {57, 60, "5", 0, "TorqueMaxCounter", 0, stream({0, 0, 0, 5}), nullptr},
        {57, 61, "6", 0, "TorqueMaxCounter", 2, stream({0, 0, 0, 6}),
         [](Session& s) { return s.getToolParameters().getItsToolMaintenance().getUiTorqueNominalCounter() == 6; }},
        {57, 64, "15/06/2025", 0, "MaintenanceDate", 2, stream({0x15, 0x06, 0x20, 0x25}),
         [](Session& s) {
             return s.getToolParameters().getItsMaintenanceAlarm(1)->getDate().getTime()
                    == dateOf("15/06/2025").getTime();
         }},
        {57, 65, "soon", 0, "MaintenanceDate", 4, stream(bcdOf(TimeValue())), nullptr},
        {57, 66, "Oil", 0, "MaintenanceAlarmText", 0, stream({0x4F, 0x69, 0x6C, 0, 0, 0}),
         [](Session& s) { return s.getToolParameters().getItsMaintenanceAlarm(0)->getSText() == "Oil"; }},
        {57, 67, "Grease", 0, "MaintenanceAlarmText", 16, stream({0x47, 0x72, 0x65, 0x61, 0x73, 0x65, 0, 0}), nullptr},
        // A text longer than its slot is cut to it: the next alarm's text stays.
        {57, 67, forty, 0, "MaintenanceAlarmText", 16, stream(std::vector<uint8_t>(32, 'w')),
         [](Session& s) {
             return s.getToolParameters().getItsMaintenanceAlarm(1)->getSText() == std::string(32, 'w').c_str();
         }},
        {57, 70, "12", 0, "MaintenanceAlarmCounters", 2, stream({0, 0, 0, 12}),
         [](Session& s) { return s.getToolParameters().getItsMaintenanceAlarm(1)->getUiPartialCounter() == 12; }},
        {57, 74, "9", 0, "MaintenanceAlarmThreshold", 4, stream({0, 0, 0, 9}),
         [](Session& s) { return s.getToolParameters().getItsMaintenanceAlarm(2)->getUiThreshold() == 9; }},
    });
}

TEST_F(SessionSingleParameterWriteTest, EachWriteUpdatesItsChecksumGroup)
{
    Session& s = makeSession(57);
    EXPECT_EQ(s.writeToolParameter(parameterNumber(0), "Note"), 0);
    EXPECT_EQ(s.writeToolParameter(parameterNumber(66), "Oil"), 0);
    EXPECT_EQ(groupsUpdated(), std::vector<std::string>({"UserComment"}));
}

TEST_F(SessionSingleParameterWriteTest, AFailedWriteOrReadLeavesTheModel)
{
    Session& s = makeSession(57);
    device.scriptWrites(numberOf("UserComment"), {5, 5, 5, 5});
    EXPECT_EQ(s.writeToolParameter(parameterNumber(0), "Note"), 1);
    EXPECT_NE(s.getItsToolIdentification().getSUserComment(), OMString("Note"));
    // Beyond the reference: refused by the write channel.
    EXPECT_EQ(s.writeToolParameter(parameterNumber(0), std::string(40, 'c').c_str()), 1);
    EXPECT_NE(s.getItsToolIdentification().getSUserComment(), OMString(std::string(40, 'c')));
    // The flag stays set although the write failed.
    device.scriptWrites(numberOf("AccessoriesConfiguration"), {5, 5, 5, 5});
    EXPECT_EQ(s.writeToolParameter(parameterNumber(51), "true"), 1);
    EXPECT_TRUE(s.getToolParameters().getItsToolAccessoryConfiguration().getIsToolEquippedOfATubeNut());
    // A failed read writes nothing back.
    device.clearCalls();
    device.scriptReads(numberOf("SpanReference"), {5, 5, 5, 5});
    EXPECT_EQ(s.writeToolParameter(parameterNumber(18), "7"), 1);
    EXPECT_TRUE(writesTo("SpanReference").empty());
    // The tool's codes never reach a log line.
    logs.clear();
    device.scriptWrites(numberOf("HMI Calib. password"), {5, 5, 5, 5});
    EXPECT_EQ(s.writeToolParameter(parameterNumber(103), "918273"), 1);
    EXPECT_GT(logs.count("HMI Calib. password"), 0);
    EXPECT_EQ(logs.count("918273"), 0);
    EXPECT_NE(s.getToolParameters().getItsToolHMI().getUiCalibrationPassword(), 918273u);
}

TEST_F(SessionSingleParameterWriteTest, WithoutHandlerOrAdapter)
{
    Session& bare = createSession(&managerLog, &callback, &device);
    EXPECT_EQ(bare.writeToolParameter(parameterNumber(45), "yes"), 1);
    EXPECT_TRUE(logs.contains("itsIAlpRefHandlerTool set to NULL ! "));
    EXPECT_TRUE(bare.getToolParameters().getItsToolAccessoryConfiguration().getIsToolEquippedOfAFrontLight());
    EXPECT_EQ(bare.writeToolParameter(parameterNumber(17), "8"), 1);

    Session& s = makeSession(0);
    for (int parameter : {13, 84, 89}) {
        logs.clear();
        EXPECT_EQ(s.writeToolParameter(parameterNumber(parameter), "5"), 1);
        EXPECT_TRUE(logs.contains("itsBatteryToolAPIAdapter is NULL"));
    }
    EXPECT_TRUE(device.allCalls().empty());
    // Through the base's operation.
    EXPECT_EQ(s.writeParameter(0, "Note"), 0);
    EXPECT_EQ(s.getItsToolIdentification().getSUserComment(), OMString("Note"));
}

TEST_F(SessionSingleParameterWriteTest, WhileDisconnectingNothingIsWrittenAndNothingReportedDone)
{
    Session& s = makeSession(57);
    s.setBDisconnecting(true);
    EXPECT_EQ(s.writeToolParameter(parameterNumber(0), "Note"), 1);
    EXPECT_EQ(s.writeToolParameter(parameterNumber(17), "8"), 1);
    EXPECT_TRUE(writeOrder().empty());
    EXPECT_NE(s.getItsToolIdentification().getSUserComment(), OMString("Note"));
}

} // namespace sessionsingleparameterwritetest
