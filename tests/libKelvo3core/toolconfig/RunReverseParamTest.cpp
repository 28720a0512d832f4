/*
 * Pins the defaults, the checks and the drive block of RunReverseParam for tools that
 * makeCheckTool builds from a family and a pulse flag. The tests follow one order: build the tool,
 * let initForTool fill the parameters from it, change single values, then check or convert. A
 * check answers through its mask, the report and the log together, and it can also correct the
 * speed in the object. A conversion returns status bits and fills the block, 34 words of 4 bytes,
 * only when the status is 0.
 */
#include "LogCapture.h"
#include "ToolConfigTestSupport.h"

#include "base/RhpBinary.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolconfig/RunReverseParam.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using toolconfigtest::Finding;
using toolconfigtest::findingsOf;
using toolconfigtest::makeCheckTool;

namespace {
// Tool families as makeCheckTool takes them. They select the limits: in the cases below 3 allows
// 600 s and 99999 degrees, 4 stops at 99 s, 6 stops at 65535 degrees without the 16-bit flag being
// set, and 8 accepts angles far below the recommended 180.
const int32_t kCabled = 3;
const int32_t kBattery = 4;
const int32_t kBattery16Bit = 6;
const int32_t kWrench = 8;
} // namespace

TEST(RunReverseParam, DefaultsForATool)
{
    struct Case {
        const char* label;
        ToolParameters tool;
        double minAngle;
        double pulseThreshold;
    };
    // The family decides the default angle, and pulse support decides whether the threshold is
    // filled in. The digital wrench is built with pulse and still keeps its -1, so there the
    // family outweighs the pulse flag.
    const std::vector<Case> cases = {
        {"cabled", makeCheckTool(kCabled), 720.0, -1.0},
        {"digital wrench, pulse or not", makeCheckTool(kWrench, true), 3.0, -1.0},
        {"pulse tool: its continuous torque", makeCheckTool(kCabled, true), 720.0, 20.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RunReverseParam param;
        // Each value set here differs from the default expected below, so a field that initForTool
        // forgot would show up.
        param.setIMaxNumberOfTurns(5);
        param.setRMaxTime(1);
        param.setRMinTorque(7);
        param.setRRunReverseSpeed(9);
        param.setUiPulseAmplitude(3);
        param.setRCurveDuration(2);
        // Unlike the values above, this -1 has to survive for tools whose threshold initForTool
        // leaves alone. Only the cabled pulse tool replaces it, with its continuous torque of 20.
        param.setRPulseThreshold(-1.0);
        param.initForTool(c.tool);
        EXPECT_EQ(param.getIMaxNumberOfTurns(), 999);
        EXPECT_EQ(param.getRMaxTime(), 30.0);
        EXPECT_EQ(param.getRMinAngle(), c.minAngle);
        EXPECT_EQ(param.getRMinTorque(), 1.0);
        EXPECT_EQ(param.getRRunReverseSpeed(), 50.0);
        EXPECT_EQ(param.getUiPulseAmplitude(), 100u);
        EXPECT_EQ(param.getRCurveDuration(), 0.0);
        EXPECT_EQ(param.getRPulseThreshold(), c.pulseThreshold);
    }
}

TEST(RunReverseParam, CheckFindsEachValueOutsideItsBounds)
{
    struct Case {
        const char* label;
        int32_t family;
        bool pulse;
        std::function<void(RunReverseParam&, ToolParameters&)> change;
        std::vector<Finding> findings;
        const char* message; // a log line the finding writes (empty: none checked)
    };
    // Many rows have two levels. Minimum torque on this tool, whose maximum is 50, must lie within
    // 0 to 50 (code 256) and should lie within 1 to 5, which is 2 % to 10 % of the maximum (code
    // 1). A value outside the mandatory range gives only the mandatory finding: 50.001 reports 256
    // and not 1 as well. The finding carries the bounds of the level that failed.
    const std::vector<Case> cases = {
        {"defaults pass", kCabled, false, [](RunReverseParam&, ToolParameters&) {}, {}, ""},
        {"min torque at a tenth of the maximum",
         kCabled,
         false,
         [](RunReverseParam& p, ToolParameters&) { p.setRMinTorque(5.0); },
         {},
         ""},
        {"min torque above a tenth",
         kCabled,
         false,
         [](RunReverseParam& p, ToolParameters&) { p.setRMinTorque(5.001); },
         {{1, 603, 1.0, 5.0}},
         "min torque = 5.001 (recommanded <= 5)"},
        {"min torque above the maximum",
         kCabled,
         false,
         [](RunReverseParam& p, ToolParameters&) { p.setRMinTorque(50.001); },
         {{256, 603, 0.0, 50.0}},
         "min torque = 50.001 (mandatory <= 50)"},
        {"min torque below 2 %",
         kCabled,
         false,
         [](RunReverseParam& p, ToolParameters&) { p.setRMinTorque(0.99); },
         {{1, 603, 1.0, 5.0}},
         "min torque = 0.99 (recommanded >= 1)"},
        {"min torque negative",
         kCabled,
         false,
         [](RunReverseParam& p, ToolParameters&) { p.setRMinTorque(-0.5); },
         {{256, 603, 0.0, 50.0}},
         "min torque = -0.5 (mandatory >= 0)"},
        {"min angle below the recommended",
         kCabled,
         false,
         [](RunReverseParam& p, ToolParameters&) { p.setRMinAngle(179.9); },
         {{2, 602, 180.0, 99999.0}},
         "min angle = 179.9 (recommanded >= 180)"},
        {"min angle of a 16-bit tool",
         kCabled,
         false,
         [](RunReverseParam& p, ToolParameters& t) {
             // The flag lowers the largest angle from 99999 to 65535, so 65535.1 is just too much.
             // It is set on the tool after initForTool has run, which shows that check reads the
             // limit from the tool it is given.
             t.getItsToolCharacteristics().setIsLimitedTo16BitValues(true);
             p.setRMinAngle(65535.1);
         },
         {{512, 602, 0.0, 65535.0}},
         "min angle = 65535.1 (mandatory <= 65535)"},
        {"min angle of a 16-bit battery family",
         kBattery16Bit,
         false,
         [](RunReverseParam& p, ToolParameters&) { p.setRMinAngle(70000); },
         {{512, 602, 0.0, 65535.0}},
         ""},
        {"a wrench's small angle",
         kWrench,
         false,
         [](RunReverseParam& p, ToolParameters&) { p.setRMinAngle(3); },
         {},
         ""},
        {"max time of a battery tool",
         kBattery,
         false,
         [](RunReverseParam& p, ToolParameters&) { p.setRMaxTime(99.5); },
         {{4096, 601, 0.1, 99.0}},
         "max time = 99.5 (mandatory <= 99)"},
        {"max time below 0.1",
         kCabled,
         false,
         [](RunReverseParam& p, ToolParameters&) { p.setRMaxTime(0.05); },
         {{4096, 601, 0.1, 600.0}},
         "max time = 0.05 (mandatory >= 0.1)"},
        {"speed 0.5",
         kCabled,
         false,
         [](RunReverseParam& p, ToolParameters&) { p.setRRunReverseSpeed(0.5); },
         {{2048, 604, 1.0, 100.0}},
         "run reverse speed = 0.5( mandatory >= 1 and <= 100)"},
        {"speed 29.99",
         kCabled,
         false,
         [](RunReverseParam& p, ToolParameters&) { p.setRRunReverseSpeed(29.99); },
         {{4, 604, 30.0, 100.0}},
         "run reverse speed = 29.99 (recommanded >= 30)"},
        {"speed 30", kCabled, false, [](RunReverseParam& p, ToolParameters&) { p.setRRunReverseSpeed(30); }, {}, ""},
        {"winch speed 14.52",
         kCabled,
         false,
         [](RunReverseParam& p, ToolParameters& t) {
             // Family 2 replaces the family of the table row. With a winch the speed may be at
             // most 14.52 or at least 60, so 14.52 passes here although a tool without a winch
             // would get the recommendation of at least 30.
             t.getItsToolCharacteristics().setTToolFamily(2);
             t.getItsToolCharacteristics().setIsToolKelvo2WithWinch(true);
             p.setRRunReverseSpeed(14.52);
         },
         {},
         ""},
        {"winch speed 60",
         kCabled,
         false,
         [](RunReverseParam& p, ToolParameters& t) {
             t.getItsToolCharacteristics().setTToolFamily(2);
             t.getItsToolCharacteristics().setIsToolKelvo2WithWinch(true);
             p.setRRunReverseSpeed(60);
         },
         {},
         ""},
        {"winch speed 30",
         kCabled,
         false,
         [](RunReverseParam& p, ToolParameters& t) {
             // 30 lies in the gap between 14.52 and 60. The finding can hold only one range and
             // carries the upper one, 60 to 100, while the log line names both.
             t.getItsToolCharacteristics().setTToolFamily(2);
             t.getItsToolCharacteristics().setIsToolKelvo2WithWinch(true);
             p.setRRunReverseSpeed(30);
         },
         {{2048, 604, 60.0, 100.0}},
         "run reverse speed = 30 (mandatory <= 14.52 and >= 60)"},
        {"no turn",
         kCabled,
         false,
         [](RunReverseParam& p, ToolParameters&) { p.setIMaxNumberOfTurns(0); },
         {{512, 600, 1.0, 999.0}},
         "max number of turns = 0 (mandatory >= 1)"},
        {"too many turns",
         kCabled,
         false,
         [](RunReverseParam& p, ToolParameters&) { p.setIMaxNumberOfTurns(1000); },
         {{512, 600, 1.0, 999.0}},
         "max number of turns = 1000 (mandatory <= 999)"},
        {"pulse threshold above the continuous torque",
         kCabled,
         true,
         [](RunReverseParam& p, ToolParameters&) { p.setRPulseThreshold(20.01); },
         {{256, 605, 0.0, 20.0}},
         "Pulse Threshold = 20.01 (mandatory <= 20)"},
        {"pulse amplitude 0",
         kCabled,
         true,
         [](RunReverseParam& p, ToolParameters&) { p.setUiPulseAmplitude(0); },
         {{32, 606, 1.0, 100.0}},
         "Pulse Amplitude = 0 (mandatory >= 1)"},
        {"pulse amplitude 101",
         kCabled,
         true,
         [](RunReverseParam& p, ToolParameters&) { p.setUiPulseAmplitude(101); },
         {{32, 606, 1.0, 100.0}},
         "Pulse Amplitude = 101 (mandatory <= 100)"},
        {"pulse values unchecked without pulse",
         kCabled,
         false,
         [](RunReverseParam& p, ToolParameters&) {
             // Both values would be out of range on a pulse tool. Without pulse support check
             // skips these rows, so the mask stays 0.
             p.setUiPulseAmplitude(0);
             p.setRPulseThreshold(-3);
         },
         {},
         ""},
        {"curve too long",
         kCabled,
         false,
         [](RunReverseParam& p, ToolParameters&) { p.setRCurveDuration(300.01); },
         {{4096, 607, 0.0, 300.0}},
         "Curve Duration = 300.01 must be less than 300"},
        {"battery curve too long",
         kBattery,
         false,
         [](RunReverseParam& p, ToolParameters&) { p.setRCurveDuration(99.5); },
         {{4096, 607, 0.0, 99.0}},
         ""},
        {"negative curve",
         kCabled,
         false,
         [](RunReverseParam& p, ToolParameters&) { p.setRCurveDuration(-1); },
         {{4096, 607, 0.0, 300.0}},
         "Curve Duration = -1 must be greater than 0"},
        {"several at once",
         kCabled,
         false,
         [](RunReverseParam& p, ToolParameters&) {
             // The findings come in the order torque, speed, turns, which is the order of the
             // checks and not that of the calls here. The mask becomes 256 | 4 | 512 = 772.
             p.setRMinTorque(-1);
             p.setIMaxNumberOfTurns(0);
             p.setRRunReverseSpeed(10);
         },
         {{256, 603, 0.0, 50.0}, {4, 604, 30.0, 100.0}, {512, 600, 1.0, 999.0}},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ToolParameters tool = makeCheckTool(c.family, c.pulse);
        RunReverseParam param;
        // The defaults go in first so that only the changed values can cause findings. The change
        // must follow, since initForTool would overwrite it.
        param.initForTool(tool);
        c.change(param, tool);
        CheckReport report;
        LogCapture log;
        const uint16_t mask = param.check(tool, report, false);
        uint16_t expectedMask = 0;
        for (const Finding& f : c.findings)
            expectedMask = static_cast<uint16_t>(expectedMask | std::get<0>(f));
        EXPECT_EQ(mask, expectedMask);
        EXPECT_EQ(findingsOf(report), c.findings);
        EXPECT_TRUE(log.contains(c.message)) << log.text();
    }
}

// The one case in which check writes to the object: a speed above 100 is reported and then
// replaced by 100. The caller therefore gets mask 2048 along with an object that already holds the
// corrected value.
TEST(RunReverseParam, SpeedAboveTheMaximumIsSetToIt)
{
    const ToolParameters tool = makeCheckTool(kCabled);
    RunReverseParam param;
    param.initForTool(tool);
    param.setRRunReverseSpeed(120);
    CheckReport report;
    LogCapture log;
    EXPECT_EQ(param.check(tool, report, false), 2048);
    EXPECT_EQ(findingsOf(report), std::vector<Finding>({{2048, 604, 1.0, 100.0}}));
    EXPECT_EQ(param.getRRunReverseSpeed(), 100.0);
    EXPECT_TRUE(log.contains("|RunReverseParam::check()|RunReverseSpeed set default max tool speed")) << log.text();
    // The message shows 120, the value before the correction, so the user can still see what was
    // entered.
    EXPECT_TRUE(log.contains("run reverse speed = 120( mandatory >= 1 and <= 100)")) << log.text();
}

TEST(RunReverseParam, ReportAllAddsOneOkFindingPerRow)
{
    for (const bool pulse : {false, true}) {
        SCOPED_TRACE(pulse ? "pulse tool" : "cabled tool");
        const ToolParameters tool = makeCheckTool(kCabled, pulse);
        RunReverseParam param;
        param.initForTool(tool);
        CheckReport report;
        // With true as the last argument a row that passes also enters the report, with code 0,
        // which leaves the mask at 0.
        EXPECT_EQ(param.check(tool, report, true), 0);
        // These are the mandatory bounds, so torque shows 0 to 50 and not the recommended 1 to 5.
        // The rows stand in the order in which check goes through them.
        std::vector<Finding> expected = {{0, 603, 0.0, 50.0},
                                         {0, 602, 0.0, 99999.0},
                                         {0, 601, 0.1, 600.0},
                                         {0, 604, 1.0, 100.0},
                                         {0, 600, 1.0, 999.0}};
        // The two pulse rows come before the curve row 607, so they must be added before it; the
        // comparison depends on the order.
        if (pulse) {
            expected.emplace_back(0, 605, 0.0, 20.0);
            expected.emplace_back(0, 606, 1.0, 100.0);
        }
        expected.emplace_back(0, 607, 0.0, 300.0);
        EXPECT_EQ(findingsOf(report), expected);
    }
}

namespace {
uint32_t wordAt(const RhpBinary& block, uint32_t index)
{
    // index counts words, so word 12 starts at byte 48. Nothing here checks the length, hence the
    // tests make sure of it before they read. Each byte is widened before the shift because a byte
    // of 0x80 or more, promoted to a signed int, would not fit when shifted by 24.
    const uint8_t* b = block.getData() + 4 * index;
    return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]);
}
} // namespace

TEST(RunReverseParam, DriveBlockWordsInTheToolsRawUnits)
{
    // Cabled tool at gear 1: 16384 counts a turn, 4096 speed units for 15000 rpm, 4000 ticks a second,
    // torque raw 16383 for 50 (the maximum).
    ToolParameters tool = makeCheckTool(kCabled, true);
    // A reference into the tool, so the setters below change the tool that is converted.
    MotorParameters& motor = tool.getItsToolCharacteristics().getItsMotorParameters();
    motor.setPulseFullSpeed(3000);
    motor.setPulseModeCapable(1);
    motor.setPulsePeriod(250);
    // The fraction is there to tell truncation from rounding: word 25 must be -12, where rounding
    // would give -13.
    motor.setPulseAngularShift(-12.75);
    tool.getItsToolCharacteristics().setUiToolMaximumAccelerationPulse(0); // no pulse acceleration: word 20 is 0
    tool.getItsTorqueConfiguration().setUsSoftwareTorqueFilterFrequency(500);
    tool.getItsToolCharacteristics().setIsMotorAndOutputInSameDirection(false);
    RunReverseParam param;
    param.initForTool(tool);
    param.setRPulseThreshold(10.0);
    param.setUiPulseAmplitude(33);
    param.setRCurveDuration(2.5);
    CycleParameterPerSpindle spindle;
    // The direction comes from the spindle's calibration factors. Motor and output are set to turn
    // apart above, so this 0 has to arrive in word 9 as 1.
    spindle.getItsCalibrationFactorsParameters().setTRunReverseDirection(0);

    RhpBinary block;
    ASSERT_EQ(param.convertCableTool(tool, &spindle, 1, block, 0xA5A5A5A5u, true), 0u);
    // 136 bytes are words 0 to 33. The test stops here on another length, since wordAt would
    // otherwise read past the end.
    ASSERT_EQ(block.getLength(), 136u);
    struct Word {
        uint32_t index;
        uint32_t value;
    };
    // Torque is cut off and speed is rounded. Torque 1 is 1 / 50 x 16383 = 327.66 and gives 327;
    // 500 rpm is 500 / 15000 x 4096 = 136.53 and gives 137. Angles are rounded too: one degree is
    // 16384 / 360 = 45.51 and gives 46. Times are counted in ticks, so 250 ms x 4 = 1000. Words
    // that are not listed, such as 14, carry no expectation here.
    const std::vector<Word> words = {
        {0, 120000}, // 30 s
        {1, 32768}, // 720 degrees
        {2, 327}, // torque 1, truncated
        {3, 137}, // 50 % of 1000 rpm
        {4, 0}, // no winch
        {5, 999u * 16384u}, // turns
        {6, 327}, // 2 % of the maximum torque
        {7, 8192}, // 180 degrees
        {8, 10000}, // curve 2.5 s
        {9, 1}, // direction 0 inverted (motor and output turn apart)
        {10, 3276}, // pulse threshold 10 times coefficient 1
        {11, 270}, // 3000 x 33 / 100 = 990 rpm
        {12, 0xA5A5A5A5u}, // as given
        {13, 273}, // 1000 rpm
        {15, 16383}, // maximum torque
        {16, 46}, // one degree
        {17, 1}, // pulse mode capable
        {18, 819}, // 3000 rpm
        {20, 0}, // no pulse acceleration
        {21, 6553}, // continuous torque 20
        {22, 1000}, // 250 ms
        {25, static_cast<uint32_t>(-12)}, // truncated towards zero
        {29, 500}, // filter frequency
        {30, 0},
        {31, 0},
        {32, 0},
        {33, 0},
    };
    for (const Word& w : words)
        EXPECT_EQ(wordAt(block, w.index), w.value) << "word " << w.index;

    // Without the curve, word 8 is 0; without pulse mode, words 10, 11 and 17 to 29 are 0.
    tool.getItsToolCharacteristics().setIsPulseSupported(false);
    // The parameters still hold the curve of 2.5 s and the motor its pulse values. The zeros below
    // therefore come from the last argument and from the missing pulse support, not from empty
    // input.
    RhpBinary plain;
    ASSERT_EQ(param.convertCableTool(tool, &spindle, 1, plain, 7, false), 0u);
    EXPECT_EQ(wordAt(plain, 8), 0u);
    for (uint32_t i : {10u, 11u, 17u, 18u, 21u, 22u, 25u, 29u})
        EXPECT_EQ(wordAt(plain, i), 0u) << "word " << i;
    // Word 12 takes the caller's number unchanged, with or without pulse.
    EXPECT_EQ(wordAt(plain, 12), 7u);
}

TEST(RunReverseParam, ConversionStatuses)
{
    struct Case {
        const char* label;
        int32_t family;
        bool withSpindle;
        int32_t byteOrder;
        uint32_t status;
        const char* message;
    };
    // Status bits add up: with no calibration block (0x20) and an unknown byte order (0x8000) the
    // result is 0x8020, so both conditions are looked at before the conversion gives up. A battery
    // tool is refused with 0x2000 although its other arguments are valid.
    const std::vector<Case> cases = {
        {"little-endian", kCabled, true, 2, 0, ""},
        {"battery tool refused", kBattery, true, 1, 0x2000, ""},
        {"no calibration block", kCabled, false, 1, 0x20,
         "|RunReverseParam::convertCableTool| pCalibrationFactorsParameters set to NULL !"},
        {"unknown byte order", kCabled, true, 0, 0x8000,
         "|RunReverseParam::convertCableTool()|Endianness Undefined : cannot convert "},
        {"both", kCabled, false, 5, 0x8020, "Endianness Undefined"},
    };
    CycleParameterPerSpindle spindle;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ToolParameters tool = makeCheckTool(c.family);
        RunReverseParam param;
        param.initForTool(tool);
        RhpBinary block;
        LogCapture log;
        EXPECT_EQ(param.convert(tool, c.withSpindle ? &spindle : nullptr, c.byteOrder, block, 0, false), c.status);
        // Any status other than 0 goes with an empty block, so a failed conversion leaves no
        // half-written words behind.
        EXPECT_EQ(block.getLength(), c.status == 0 ? 136u : 0u);
        EXPECT_TRUE(log.contains(c.message)) << log.text();
    }
    // Both byte orders hold the same words.
    const ToolParameters tool = makeCheckTool(kCabled);
    RunReverseParam param;
    param.initForTool(tool);
    RhpBinary big, little;
    // The four bytes of 0x01020304 all differ, so any mix-up of their order shows in word 12.
    param.convert(tool, &spindle, 1, big, 0x01020304u, true);
    param.convert(tool, &spindle, 2, little, 0x01020304u, true);
    ASSERT_EQ(big.getLength(), little.getLength());
    // The index mirrors a byte within its word: byte 5 lies in the word that starts at 4 and is
    // compared with byte 4 + 3 - 1 = 6.
    for (uint32_t i = 0; i < big.getLength(); ++i)
        EXPECT_EQ(big.getData()[i], little.getData()[(i / 4) * 4 + 3 - i % 4]) << i;
    // The loop would also pass if the two orders were exchanged; this line settles that order 1 is
    // the big-endian one.
    EXPECT_EQ(wordAt(big, 12), 0x01020304u);
}
