// The tool and spindle commands: payload bytes and defaults, the rotation fields checked when read, the fan flag,
// and the reconnection and LED decoders that log their refusals.
#include "CommandTestSupport.h"

#include "protocol/GyroCalibrationCommandRequestData.h"
#include "protocol/SpindleCommandRequestData.h"
#include "protocol/TestPsetRequestData.h"
#include "protocol/ToolAccessoryCommandRequestData.h"
#include "protocol/ToolFanCommandRequestData.h"
#include "protocol/ToolLedCommandRequestData.h"
#include "protocol/ToolTorqueCheckTestCommandRequestData.h"

#include <gtest/gtest.h>

using namespace CommandTest;

TEST(ToolAndSpindleCommands, PayloadBytes)
{
    const auto none = [](Kelvo3RequestData&) {};
    const auto id = [](int32_t v) { return [v](Kelvo3RequestData& p) { p.setUnitId(v); }; };
    const auto torqueCheck = [](Kelvo3RequestData& p) {
        p.setUnitId(3);
        dynamic_cast<ToolTorqueCheckTestCommandRequestData&>(p).setIOperation(4);
    };
    // The client's LED command (1, 2, mode 3, states 0, 1, 2, 1, 0).
    const auto led = [](Kelvo3RequestData& p) {
        auto& l = dynamic_cast<ToolLedCommandRequestData&>(p);
        l.setITUId(1);
        l.setIToolId(2);
        l.setILedMode(3);
        l.setIFirstLedStatus(0);
        l.setISecondLedStatus(1);
        l.setIThirdLedStatus(2);
        l.setIFourthLedStatus(1);
        l.setIFifthLedStatus(0);
    };
    const auto fan = [](Kelvo3RequestData& p) {
        dynamic_cast<ToolFanCommandRequestData&>(p).setIToolId(5);
        dynamic_cast<ToolFanCommandRequestData&>(p).setBStart(true);
    };
    const auto gyro = [](Kelvo3RequestData& p) {
        p.setUnitId(6);
        dynamic_cast<GyroCalibrationCommandRequestData&>(p).setIStart(1);
    };
    const auto accessory = [](Kelvo3RequestData& p) {
        p.setUnitId(6);
        dynamic_cast<ToolAccessoryCommandRequestData&>(p).setIAccessoryTestValue(12);
    };
    // The client's spindle command (unit 4, command 2, type 1): command, type, then the unit.
    const auto spindle = [](Kelvo3RequestData& p) {
        auto& s = dynamic_cast<SpindleCommandRequestData&>(p);
        s.setITUId(4);
        s.setIRotationCommand(2);
        s.setIRotationCommandType(1);
    };
    // The client's PSet test (unit 1, command 1, PSet 12): unit, PSet, then the command.
    const auto testPset = [](Kelvo3RequestData& p) {
        auto& t = dynamic_cast<TestPsetRequestData&>(p);
        t.setITUId(1);
        t.setIRotationCommand(1);
        t.setUiPsetId(12);
    };
    const auto bigPset = [](Kelvo3RequestData& p) { dynamic_cast<TestPsetRequestData&>(p).setUiPsetId(4000000000u); };
    expectGoldens({
        {120, 10, id(7), "7" + S},
        {1068, 10, torqueCheck, "3" + S + "4" + S},
        {1069, 10, id(9), "9" + S},
        {340, 10, none, "0" + S + "0" + S + "-1" + S + "-1" + S + "-1" + S + "-1" + S + "-1" + S + "-1" + S},
        {340, 10, led, "1" + S + "2" + S + "3" + S + "0" + S + "1" + S + "2" + S + "1" + S + "0" + S},
        {351, 10, fan, "5" + S + "1" + S},
        {351, 10, none, "0" + S + "0" + S},
        {1076, 10, gyro, "6" + S + "1" + S},
        {380, 10, accessory, "6" + S + "12" + S},
        {349, 10, spindle, "2" + S + "1" + S + "4" + S},
        {349, 10, none, "0" + S + "0" + S + "-1" + S},
        {350, 10, testPset, "1" + S + "12" + S + "1" + S},
        {350, 10, bigPset, "-1" + S + "4000000000" + S + "0" + S}, // "%u"
    });
}

TEST(ToolAndSpindleCommands, FieldsReadAndKept)
{
    ToolFanCommandRequestData fan;
    fan.setBStart(true);
    ASSERT_EQ(decodeText(fan, "5" + S + "2" + S), 0);
    EXPECT_EQ(fan.getIToolId(), 5);
    EXPECT_FALSE(fan.getBStart()) << "only 1 reads as start";
    EXPECT_EQ(fan.encode().str(), "5" + S + "0" + S);

    // A refused rotation field keeps its previous value; the fields before it keep their new ones.
    SpindleCommandRequestData spindle;
    spindle.setIRotationCommand(1);
    EXPECT_EQ(decodeText(spindle, "3" + S + "0" + S + "1" + S), -1);
    EXPECT_EQ(spindle.getIRotationCommand(), 1);
    EXPECT_EQ(decodeText(spindle, "2" + S + "9" + S + "1" + S), -1);
    EXPECT_EQ(spindle.getIRotationCommand(), 2);
    EXPECT_EQ(spindle.getIRotationCommandType(), 0);
    ASSERT_EQ(decodeText(spindle, "2" + S + "2" + S + "1" + S), 0);
    EXPECT_EQ(spindle.getIRotationCommandType(), 2);
    EXPECT_EQ(spindle.getITUId(), 1);

    // The PSet id is read as a signed number into the unsigned field.
    TestPsetRequestData testPset;
    ASSERT_EQ(decodeText(testPset, "1" + S + "-1" + S + "0" + S), 0);
    EXPECT_EQ(testPset.getUiPsetId(), 4294967295u);
    ASSERT_EQ(decodeText(testPset, "1" + S + "x" + S + "2" + S), 0);
    EXPECT_EQ(testPset.getUiPsetId(), 0u);
    EXPECT_EQ(testPset.getIRotationCommand(), 2);
    EXPECT_EQ(decodeText(testPset, "1" + S + "5" + S + "3" + S), -1);
    EXPECT_EQ(testPset.getUiPsetId(), 5u);
    EXPECT_EQ(testPset.getIRotationCommand(), 2);
}

TEST(ToolAndSpindleCommands, MalformedPayloads)
{
    const std::string eight = "1" + S + "2" + S + "3" + S + "0" + S + "1" + S + "2" + S + "1" + S + "0" + S;
    const std::string seven = "1" + S + "2" + S + "3" + S + "0" + S + "1" + S + "2" + S + "1" + S;
    expectRefusals({
        // The reconnection logs a second field and an empty payload of length 0.
        {120, "7" + S, -1, 0, nullptr},
        {120, "7" + S + "8" + S, -1, -1, "Unknown parameter 1"},
        {120, "", 0, -1, "Error number of parameter is incorrect"},
        {120, "", 2, -1, nullptr},
        {120, "7", -1, -1, nullptr},
        {120, "7" + S, 3, -1, nullptr},
        {120, "7" + S + "8", -1, -1, nullptr},
        // The LED command logs every refusal.
        {340, eight, -1, 0, nullptr},
        {340, seven, -1, -1, "Incorrect number of parameters 7"},
        {340, eight + "9" + S, -1, -1, "Unknown index 8"},
        {340, seven + "0", -1, -1, "Error"},
        {340, eight, 17, -1, "sumBytesParsed != frameLength"},
        {340, "", 3, -1, "sumBytesParsed != frameLength"},
        {340, "", 0, -1, "Incorrect number of parameters 0"},
        {1068, "3" + S, -1, -1, nullptr},
        {1069, "3" + S + "4" + S, -1, -1, nullptr},
        {351, "5" + S, -1, -1, nullptr},
        {1076, "6" + S + "1" + S + "0" + S, -1, -1, nullptr},
        {380, "", 0, -1, nullptr},
        // Rotation command and type strictly between -1 and 3.
        {349, "3" + S + "0" + S + "1" + S, -1, -1, nullptr},
        {349, "-1" + S + "0" + S + "1" + S, -1, -1, nullptr},
        {349, "0" + S + "3" + S + "1" + S, -1, -1, nullptr},
        {349, "2" + S + "2" + S + "1" + S, -1, 0, nullptr},
        {349, "2" + S + "2" + S, -1, -1, nullptr},
        {350, "1" + S + "12" + S + "3" + S, -1, -1, nullptr},
        {350, "1" + S + "12" + S + "-1" + S, -1, -1, nullptr},
        {350, "1" + S + "12" + S + "2" + S + "0" + S, -1, -1, nullptr},
    });
}
