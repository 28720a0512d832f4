// The tool test and calibration commands: the alignment real value written as a whole number, the run and
// calibration fields written from a protocol version on, the calibration's PSet number before its number of
// tightenings, and the decoders that log a wrong count or length.
#include "CommandTestSupport.h"

#include "protocol/ToolCalibrationCommandRequestData.h"
#include "protocol/ToolCalibrationManualTorqueValuesData.h"
#include "protocol/ToolLEDTestCommandRequestData.h"
#include "protocol/ToolStartMotorAlignCommandRequestData.h"
#include "protocol/ToolStartRunCommandRequestData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace CommandTest;

namespace {

std::function<void(Kelvo3RequestData&)> align(int32_t tool, int32_t value, double real)
{
    return [=](Kelvo3RequestData& p) {
        p.setUnitId(tool);
        dynamic_cast<ToolStartMotorAlignCommandRequestData&>(p).setIAlignValue(value);
        dynamic_cast<ToolStartMotorAlignCommandRequestData&>(p).setRAlignValue(real);
    };
}

// The client's motor test: tool, second, third and fourth run value, real value, flag.
void motorTest(Kelvo3RequestData& p)
{
    auto& run = dynamic_cast<ToolStartRunCommandRequestData&>(p);
    p.setUnitId(2);
    run.setISecondRunValue(3);
    run.setIThirdRunValue(4);
    run.setIFourthRunValue(5);
    run.setRRunValue(1.5);
    run.setIRunFlag(1);
}

// The client's calibration with (4, 1, 2, 10, 7, 1): tool, operation, mode, number of tightenings, PSet number,
// transducer.
void calibration(Kelvo3RequestData& p)
{
    auto& c = dynamic_cast<ToolCalibrationCommandRequestData&>(p);
    p.setUnitId(4);
    c.setIOperation(1);
    c.setICalibrationMode(2);
    c.setINbOfTightenings(10);
    c.setIPsetId(7);
    c.setITransducerToCalibrate(1);
}

} // namespace

TEST(ToolTestAndCalibrationCommands, PayloadBytes)
{
    const auto none = [](Kelvo3RequestData&) {};
    const auto ledTest = [](Kelvo3RequestData& p) {
        p.setUnitId(3);
        dynamic_cast<ToolLEDTestCommandRequestData&>(p).setIOperation(2);
    };
    const auto torques = [](Kelvo3RequestData& p) {
        p.setUnitId(4);
        dynamic_cast<ToolCalibrationManualTorqueValuesData&>(p).setSTorqueValues("1.5;2.5");
    };
    LogCapture calibrationLines;
    expectGoldens({
        {1032, 10, ledTest, "3" + S + "2" + S},
        {1033, 10, align(2, 1, 12.7), "2" + S + "1" + S + "12" + S},
        {1033, 10, align(2, 1, -3.9), "2" + S + "1" + S + "-3" + S},
        {1033, 10, align(2, 1, 0.999), "2" + S + "1" + S + "0" + S},
        {1035, 2, motorTest, "2" + S + "3" + S + "4" + S},
        {1035, 3, motorTest, "2" + S + "3" + S + "4" + S + "5" + S + "1.5" + S + "1" + S},
        {1035, 10, motorTest, "2" + S + "3" + S + "4" + S + "5" + S + "1.5" + S + "1" + S},
        {1035, 10, none, "0" + S + "0" + S + "0" + S + "0" + S + "0" + S + "0" + S},
        {1036, 6, calibration, "4" + S + "1" + S + "2" + S + "7" + S + "10" + S},
        {1036, 7, calibration, "4" + S + "1" + S + "2" + S + "7" + S + "10" + S + "1" + S},
        {1036, 10, none, "0" + S + "0" + S + "0" + S + "0" + S + "0" + S + "1" + S}, // the transducer starts at 1
        {1052, 10, torques, "4" + S + "1.5;2.5" + S},
    });
    // Each calibration encoding writes its line first.
    EXPECT_TRUE(calibrationLines.contains("Encoding frame, proto=6\nEncoding frame, proto=6\n"));
    EXPECT_TRUE(calibrationLines.contains("Encoding frame, proto=10\n"));
}

TEST(ToolTestAndCalibrationCommands, AlignmentRealValueTravelsAsAWholeNumber)
{
    const struct {
        double value;
        int32_t written;
    } cases[] = {
        {12.7, 12},
        {-3.9, -3},
        {2147483647.9, 2147483647},
        {-2147483648.5, -2147483647 - 1},
        {3e9, -2147483647 - 1}, // beyond the int range: the conversion's smallest int
        {-3e9, -2147483647 - 1},
        {std::numeric_limits<double>::quiet_NaN(), -2147483647 - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToolStartMotorAlignCommandRequestData::towardZero(c.value), c.written) << c.value;

    // Read as a real: a fraction on the wire is kept, and the whole number written reads back whole.
    ToolStartMotorAlignCommandRequestData alignment;
    ASSERT_EQ(decodeText(alignment, "2" + S + "1" + S + "12.5" + S), 0);
    EXPECT_EQ(alignment.getUnitId(), 2);
    EXPECT_EQ(alignment.getIAlignValue(), 1);
    EXPECT_EQ(alignment.getRAlignValue(), 12.5);
    EXPECT_EQ(alignment.encode().str(), "2" + S + "1" + S + "12" + S);
}

TEST(ToolTestAndCalibrationCommands, VersionDependentFieldsReadBack)
{
    ToolStartRunCommandRequestData run;
    run.setIFourthRunValue(9);
    ASSERT_EQ(decodeText(run, "2" + S + "3" + S + "4" + S), 0);
    EXPECT_EQ(run.getIFourthRunValue(), 9) << "fields not present keep their values";
    ASSERT_EQ(decodeText(run, "2" + S + "3" + S + "4" + S + "5" + S + "-0.25" + S + "1" + S), 0);
    EXPECT_EQ(run.getIFourthRunValue(), 5);
    EXPECT_EQ(run.getRRunValue(), -0.25);
    EXPECT_EQ(run.getIRunFlag(), 1);

    ToolCalibrationCommandRequestData calibrationRequest;
    ASSERT_EQ(decodeText(calibrationRequest, "4" + S + "1" + S + "2" + S + "7" + S + "10" + S), 0);
    EXPECT_EQ(calibrationRequest.getIPsetId(), 7);
    EXPECT_EQ(calibrationRequest.getINbOfTightenings(), 10);
    EXPECT_EQ(calibrationRequest.getITransducerToCalibrate(), 1) << "five fields leave the transducer at 1";
    ASSERT_EQ(decodeText(calibrationRequest, "4" + S + "1" + S + "2" + S + "7" + S + "10" + S + "3" + S), 0);
    EXPECT_EQ(calibrationRequest.getITransducerToCalibrate(), 3);
}

TEST(ToolTestAndCalibrationCommands, MalformedPayloads)
{
    const std::string three = "2" + S + "1" + S + "12" + S;
    expectRefusals({
        {1032, "3" + S + "2" + S, -1, 0, nullptr},
        {1032, "3" + S, -1, -1, nullptr},
        {1032, "3" + S + "2" + S + "1" + S, -1, -1, nullptr},
        // The alignment logs a count that ends at the length, and an empty payload of length 0.
        {1033, three, -1, 0, nullptr},
        {1033, "2" + S + "1" + S, 4, -1, "Incorrect (2) number of parameters"},
        {1033, "2" + S + "1" + S, 5, -1, nullptr},
        {1033, "", 0, -1, "Incorrect (0) number of parameters"},
        {1033, "", 3, -1, nullptr},
        {1033, three + "4" + S, -1, -1, nullptr},
        {1033, "2" + S + "1" + S + "12", -1, -1, nullptr},
        // Three to six run fields.
        {1035, "1" + S + "2" + S, -1, -1, nullptr},
        {1035, "1" + S + "2" + S + "3" + S, -1, 0, nullptr},
        {1035, "1" + S + "2" + S + "3" + S + "4" + S, -1, 0, nullptr},
        {1035, "1" + S + "2" + S + "3" + S + "4" + S + "5" + S, -1, 0, nullptr},
        {1035, "1" + S + "2" + S + "3" + S + "4" + S + "5" + S + "6" + S, -1, 0, nullptr},
        {1035, "1" + S + "2" + S + "3" + S + "4" + S + "5" + S + "6" + S + "7" + S, -1, -1, nullptr},
        // Five or six calibration fields.
        {1036, "1" + S + "2" + S + "3" + S + "4" + S, -1, -1, nullptr},
        {1036, "1" + S + "2" + S + "3" + S + "4" + S + "5" + S + "6" + S + "7" + S, -1, -1, nullptr},
        // The manual torque values log a wrong length and a wrong count.
        {1052, "4" + S + "abc" + S, 6, 0, nullptr},
        {1052, "4" + S + "abc" + S, 9, -1, "Incorrect sumBytesParsed(6) against frameLength(9)"},
        {1052, "", 0, -1, "Incorrect (0) number of parameters"},
        {1052, "", 5, -1, "Incorrect sumBytesParsed(0) against frameLength(5)"},
        {1052, "4" + S, -1, -1, "Incorrect (1) number of parameters"},
        {1052, "4" + S + "abc" + S + "x" + S, -1, -1, nullptr},
        {1052, "4" + S + "abc", -1, -1, nullptr},
    });
}
