/*
 * Checks how ToolParameters converts between physical values and raw counts, which torque, speed
 * and direction limits it derives from the fitted accessories, and how a list of tools is merged
 * into one record. A test builds a record, sets further fields through its nested records, calls a
 * method and compares the result with a number worked out beforehand. The tool family picks the
 * raw scale and the gear ratio is applied on top of it. Accessories replace or multiply one
 * another in a fixed precedence, which the limit tests follow by fitting and removing them on one
 * record. Log messages count as results too, so a LogCapture has to exist before the call whose
 * message is checked.
 */
#include "LogCapture.h"

#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The family number selects the raw scale: a motor turn is 4096 angle counts for family 4 and
// 16384 for family 3. Tests further down also use 2, 5 and 8 as plain numbers.
const int32_t kBattery = 4;
const int32_t kCabled = 3;

// Writes only the family, the gear ratio and the calibration of transducer 0; the rest stays as in
// a new record. The ratio has to be given because a new record holds 0, for which angle and speed
// conversions return 0 and log a message.
ToolParameters makeTool(int32_t family, double gearRatio, double calibration = 0.0)
{
    ToolParameters tool;
    tool.getItsToolCharacteristics().setTToolFamily(family);
    tool.getItsToolCharacteristics().setRGearRatio(gearRatio);
    // The pointer is used unchecked, so a new record must already own transducer 0. For an index
    // such as -1 the getter returns null.
    tool.getItsEmbeddedTorqueTransducer(0)->setRCalibrationValue(calibration);
    return tool;
}

} // namespace

TEST(ToolConversions, AngleSpeedTimeAndCurrentBothScales)
{
    struct Case {
        const char* label;
        int32_t family;
        double gear;
        // A plain function pointer suffices because the lambdas capture nothing. The return type
        // has to match exactly, which is why integer results are multiplied by 1.0 below: a lambda
        // returning an integer would not convert to this type.
        double (*convert)(const ToolParameters&);
        double expected;
    };
    // Worked numbers: 90 degrees at the output of a gear train of 3 are 270 at the motor, and 270
    // / 360 x 16384 = 12288 counts. The cabled turn limit agrees with 2^31 / 16384 / 1000 = 131.07
    // cut to 131, while the battery tool, with room for far more turns, stops at 999. Battery time
    // runs at 100 ticks a second, so 5 ms is half a tick and becomes 1; at the cabled 4000 ticks a
    // second it is 20.
    const std::vector<Case> cases = {
        {"battery angle of 4096 counts", kBattery, 1.0, [](const ToolParameters& t) { return t.getOSKAAngle(4096); },
         360.0},
        {"cabled angle of 16384 counts", kCabled, 1.0, [](const ToolParameters& t) { return t.getOSKAAngle(16384); },
         360.0},
        {"battery angle through gear 2", kBattery, 2.0, [](const ToolParameters& t) { return t.getOSKAAngle(4096); },
         180.0},
        {"battery counts of 360 degrees", kBattery, 1.0,
         [](const ToolParameters& t) { return 1.0 * t.getVELUAngle(360.0); }, 4096.0},
        {"cabled counts of 360 degrees", kCabled, 1.0,
         [](const ToolParameters& t) { return 1.0 * t.getVELUAngle(360.0); }, 16384.0},
        {"cabled counts of 90 degrees, gear 3", kCabled, 3.0,
         [](const ToolParameters& t) { return 1.0 * t.getVELUAngle(90.0); }, 12288.0},
        {"battery turns fit: capped", kBattery, 1.0,
         [](const ToolParameters& t) { return 1.0 * t.getMaxOutputTurns(); }, 999.0},
        {"cabled turns through gear 1000", kCabled, 1000.0,
         [](const ToolParameters& t) { return 1.0 * t.getMaxOutputTurns(); }, 131.0},
        {"cabled speed of 4096", kCabled, 1.0, [](const ToolParameters& t) { return t.getOSKASpeed(4096); }, 15000.0},
        {"cabled raw speed of 15000 rpm", kCabled, 1.0,
         [](const ToolParameters& t) { return 1.0 * t.getVELUSpeed(15000.0); }, 4096.0},
        {"battery speed through gear 2", kBattery, 2.0, [](const ToolParameters& t) { return t.getOSKASpeed(100); },
         50.0},
        {"battery raw speed, gear 2", kBattery, 2.0, [](const ToolParameters& t) { return 1.0 * t.getVELUSpeed(50.0); },
         100.0},
        {"cabled 4000 ticks", kCabled, 1.0, [](const ToolParameters& t) { return t.getOSKATime(4000u); }, 1.0},
        {"battery 150 ticks", kBattery, 1.0, [](const ToolParameters& t) { return t.getOSKATime(150u); }, 1.5},
        {"cabled ticks of 5 ms", kCabled, 1.0, [](const ToolParameters& t) { return 1.0 * t.getVELUTime(0.005); },
         20.0},
        {"battery ticks of 5 ms: a half goes up", kBattery, 1.0,
         [](const ToolParameters& t) { return 1.0 * t.getVELUTime(0.005); }, 1.0},
        {"ticks of 0", kCabled, 1.0, [](const ToolParameters& t) { return 1.0 * t.getVELUTime(0.0); }, 0.0},
        {"battery current", kBattery, 1.0, [](const ToolParameters& t) { return t.getOSKACurrent(10905); }, 1000.0},
        {"cabled current", kCabled, 1.0, [](const ToolParameters& t) { return t.getOSKACurrent(32767); }, 90.0},
        {"battery raw current of 1 A", kBattery, 1.0,
         [](const ToolParameters& t) { return 1.0 * t.getVELUCurrent(1.0); }, 11.0},
        {"cabled raw current of 90 A", kCabled, 1.0,
         [](const ToolParameters& t) { return 1.0 * t.getVELUCurrent(90.0); }, 32767.0},
    };
    // Speed and current depend on the family as well. A battery raw speed is the motor's rpm, so
    // 100 through gear 2 gives 50, whereas the cabled scale puts 15000 rpm at 4096. One ampere on
    // a battery tool is 10.905 raw and rounds to 11.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Built anew for each case and const, so no case sees another's ratio and the converters
        // have to work without changing the record.
        const ToolParameters tool = makeTool(c.family, c.gear);
        EXPECT_DOUBLE_EQ(c.convert(tool), c.expected);
    }
}

TEST(ToolConversions, RoundingHalvesUpThroughTheDoubleTenth)
{
    // R(x) = floor((10 x + 5) x 0.1) in extended precision: the double 0.1 is slightly above a tenth, so
    // positive halves go up and so do the negative ones below -1.
    const ToolParameters tool = makeTool(kBattery, 1.0);
    struct Case {
        double rpm;
        int32_t raw;
    };
    // Traced: 2.4 gives 29 x 0.1 = 2.9, floor 2; -0.5 gives 0 x 0.1, exactly 0; -0.6 gives -0.1,
    // floor -1. For -1.5 the product -10 x 0.1 falls just below -1 and floors to -2, which depends
    // on the extended precision: in plain double it would round to -1.0 and give -1.
    const std::vector<Case> cases = {{2.5, 3},   {2.4, 2},   {0.5, 1},   {0.0, 0}, {-0.5, 0},
                                     {-0.6, -1}, {-1.0, -1}, {-1.5, -2}, {1.0, 1}, {2.0, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(tool.getVELUSpeed(c.rpm), c.raw) << c.rpm;
    // The 32-bit result of a 64-bit truncation: a negative count wraps.
    EXPECT_EQ(tool.getVELUCurrent(-1.0), static_cast<uint32_t>(-11));
}

TEST(ToolConversions, ZeroGearRatioOfANewRecord)
{
    // Built without makeTool to keep the gear ratio of 0. Speed and calibration are filled in so
    // that a 0 result below can only come from the ratio.
    ToolParameters tool;
    tool.getItsToolCharacteristics().setRToolMaximumSpeed(1200.0);
    tool.getItsEmbeddedTorqueTransducer(0)->setRCalibrationValue(16383.0);
    LogCapture log;
    EXPECT_EQ(tool.getOSKAAngle(100), 0.0);
    EXPECT_EQ(tool.getOSKASpeed(100), 0.0);
    EXPECT_EQ(tool.getVELUAcceleration(100.0), 0);
    EXPECT_EQ(tool.getVELUAngle(90.0), 0);
    // A ratio of 0 yields the cap of 999 here, so this method does not take the "return 0" path of
    // its neighbours and logs nothing.
    EXPECT_EQ(tool.getMaxOutputTurns(), 999);
    EXPECT_EQ(tool.getToolMaximumSpeed(), 1200.0); // the output gear factor leaves the tool's ratio out
    // Torque needs the calibration but not the tool's own gear ratio: 7 x 16383 / 16383 = 7.
    EXPECT_EQ(tool.getOSKATorque(7, 0.0), 7.0);
    const std::string text = log.text();
    EXPECT_NE(text.find("|ToolParameters::getOSKAAngle| rGearRatio set to 0 : getOSKAAngle return 0 !\n"),
              std::string::npos);
    EXPECT_NE(
        text.find(
            "|ToolParameters::getOSKASpeed|ToolAccessoryConfiguration rGearRatio set to 0 : getOSKASpeed return 0 !\n"),
        std::string::npos);
    EXPECT_NE(text.find("|ToolParameters::getVELUAcceleration| rGearRatio set to 0 : getVELUAcceleration return 0 !\n"),
              std::string::npos);
    // Exactly three lines: angle counts and maximum turns accept a ratio of 0 silently, so a
    // message added to either would fail here.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << text;

    // A cabled tool whose output accessory has ratio 0.
    ToolParameters cabled = makeTool(kCabled, 1.0, 16383.0);
    // The accessory's ratio is never set and stays 0. It counts only because the crowfoot flag
    // marks an output accessory as fitted.
    cabled.getItsToolAccessoryConfiguration().setIsToolEquippedOfACrowfoot(true);
    // The first capture's text was copied into a string above, so its checks do not depend on what
    // is logged from here on.
    LogCapture accessoryLog;
    EXPECT_EQ(cabled.getToolMaximumSpeed(), 0.0);
    EXPECT_EQ(cabled.getOSKATorque(7, 0.0), 0.0);
    EXPECT_EQ(cabled.getVELUTorque(1.0), 0.0);
    // With a maximum speed of 0 there is no percentage to compute; -1 stands for that instead of a
    // division by zero. Callers have to tell it apart from a real percentage.
    EXPECT_EQ(cabled.getPercentFromSpeed(10.0), -1.0);
    EXPECT_TRUE(accessoryLog.contains(
        "|ToolParameters::getToolMaximumSpeed| rGearRatio set to 0 : getToolMaximumSpeed return 0 !\n"));
    EXPECT_TRUE(accessoryLog.contains(
        "|ToolParameters::getOSKATorque| ToolAccessoryConfiguration rGearRatio set to 0 : getOSKATorque return 0 !\n"));
    EXPECT_TRUE(accessoryLog.contains(
        "|ToolParameters::getVELUTorque| rCalibValue or rGearRatio set to 0 : getVELUTorque return 0 !\n"));
}

TEST(ToolConversions, TorqueCalibrationAndRates)
{
    // A battery transducer calibrated to 1536 makes one raw torque count exactly 1 Nm, which keeps
    // the expected values below readable. For a cabled tool 16383 plays that part.
    const ToolParameters battery = makeTool(kBattery, 1.0, 1536.0);
    // The second argument replaces the record's calibration, and 0.0 means that the record's own
    // is used: 1000 x 768 / 1536 = 500 for the line after this one.
    EXPECT_DOUBLE_EQ(battery.getOSKATorque(1000, 0.0), 1000.0);
    EXPECT_DOUBLE_EQ(battery.getOSKATorque(1000, 768.0), 500.0); // a given calibration value
    EXPECT_DOUBLE_EQ(battery.getVELUTorque(10.0), 10.0);
    // The cap applies to the upper side only, so code that passes negative torques must not rely
    // on it to bound them.
    EXPECT_EQ(battery.getVELUTorque(1.0e6), 262160.0); // capped
    EXPECT_EQ(battery.getVELUTorque(-1.0e6), -1.0e6); // no lower bound
    EXPECT_EQ(battery.getVELUTorqueAsUInt(10.7), 10u); // truncated, not rounded
    // The unsigned form of -1 wraps to the largest 32-bit number, so a caller has to keep negative
    // torques out or read the bits as signed.
    EXPECT_EQ(battery.getVELUTorqueAsUInt(-1.0), 0xFFFFFFFFu);
    // Battery calibration goes out with 16 fraction bits, 1536 x 65536. The cabled form below is a
    // decimal one instead: 16383 x 10000 = 163830000.
    EXPECT_EQ(battery.getVELUCalibrationValue(0), 1536 * 65536);
    // By the formula used for the geared tool below this would be 99 / 360 x 4096 / 65536 = 0.017,
    // so the scale is held at 1 at least.
    EXPECT_EQ(battery.getTorqueRateScale(), 1);
    // One raw angle count is 360/4096 degrees; one raw torque count is 1 Nm.
    EXPECT_NEAR(battery.getOSKATorqueRate(65536, 0.0), 4096.0 / 360.0, 1e-9);
    // Traced: 1 Nm per degree is 360 / 4096 = 0.0879 Nm per angle count, and with 16 fraction bits
    // that makes 5760. The reading above goes the other way, where raw 65536 is one torque count
    // per angle count, or 11.378 Nm per degree.
    EXPECT_NEAR(battery.getVELUTorqueGradient(1.0), 65536.0 * 360.0 / 4096.0, 1e-6);
    EXPECT_NEAR(battery.getVELUTorqueRate(2.0), 2.0 * 4096.0 / 360.0 * 1000.0, 1e-6);
    // The rate is 2 x 11.3778 x 1000 = 22755.56, and the integer form cuts the fraction off
    // instead of rounding up to 22756.
    EXPECT_EQ(battery.getVELUTorqueRateAsInt(2.0), 22755);

    const ToolParameters cabled = makeTool(kCabled, 1.0, 16383.0);
    EXPECT_DOUBLE_EQ(cabled.getOSKATorque(5, 0.0), 5.0);
    EXPECT_EQ(cabled.getVELUCalibrationValue(0), 163830000);
    EXPECT_EQ(cabled.getVELUCalibrationValue(1), 0);
    // A gear train large enough for more than one 2^16 unit of scale over 99 degrees.
    const ToolParameters geared = makeTool(kCabled, 100.0, 16383.0);
    // 100 x 99 / 360 = 27.5 turns of the motor, times 16384 / 65536 gives 6.875, which the cast
    // cuts to 6.
    EXPECT_EQ(geared.getTorqueRateScale(), static_cast<int32_t>(100.0 * 99.0 / 360.0 * 16384.0 / 65536.0));

    // The removable accessory's coefficient multiplies the calibration value, not the raw one.
    ToolParameters withAccessory = makeTool(kBattery, 1.0, 1536.0);
    RemovableAccessory head;
    head.setRCalibrationValueCoeff(0.5);
    // The accessory halves the value used for computing, 1536 x 0.5 = 768, while the value sent in
    // raw form stays at the transducer's own 1536.
    withAccessory.setItsRemovableAccessory(head);
    EXPECT_EQ(withAccessory.getCalibrationValueCoeff(), 0.5);
    EXPECT_EQ(withAccessory.getCalibrationValue(0), 768.0);
    EXPECT_EQ(withAccessory.getVELUCalibrationValue(0), 1536 * 65536);

    // The Cx4 set when it is in use.
    ToolParameters cx4 = makeTool(kBattery, 1.0, 1536.0);
    // The second calibration set is used only with this flag on; then 3072 replaces the 1536
    // stored in the normal field.
    cx4.getItsEmbeddedTorqueTransducer(0)->setBUseCx4Data(true);
    cx4.getItsEmbeddedTorqueTransducer(0)->setRCalibrationValueCx4(3072.0);
    EXPECT_EQ(cx4.getCalibrationValue(0), 3072.0);

    // Captured from here on so that the messages come from the bad indexes alone. An index past
    // the end logs and yields 0 or null instead of failing.
    LogCapture log;
    EXPECT_EQ(battery.getCalibrationValue(2), 0.0);
    EXPECT_EQ(battery.getOSKAOffset(100, 5), 0.0);
    EXPECT_EQ(battery.getItsEmbeddedTorqueTransducer(-1), nullptr);
    EXPECT_TRUE(log.contains("|ToolParameters::getItsEmbeddedTorqueTransducer|Requested item #2 does not exist !\n"));
    EXPECT_TRUE(log.contains("|ToolParameters::getOSKAOffset|Invalid transducer!\n"));
    // A negative index gives null as well but leaves no "does not exist" line, unlike index 2.
    EXPECT_EQ(log.text().find("#-1"), std::string::npos);
}

TEST(ToolConversions, Offsets)
{
    ToolParameters battery = makeTool(kBattery, 1.0);
    EmbeddedTorqueTransducer* transducer = battery.getItsEmbeddedTorqueTransducer(0);
    transducer->setUsAmplifierFirstStageGain(0);
    transducer->setUsAmplifierSecondStageGain(0);
    // The expected value divides by the gain the transducer itself reports, so this pins the span
    // of 5000 over 4096 counts and the zero at count 0, not the gain table.
    EXPECT_DOUBLE_EQ(battery.getOSKAOffset(4096, 0), 5000.0 / transducer->getAmplifierGain(true));
    ToolParameters cabled = makeTool(kCabled, 1.0);
    cabled.getItsEmbeddedTorqueTransducer(1)->setUsAmplifierFirstStageGain(0);
    cabled.getItsEmbeddedTorqueTransducer(1)->setUsAmplifierSecondStageGain(0);
    // Cabled offsets are centred on count 2048, so 4096 counts above it give the full span of
    // 3300. Using transducer 1 also shows that the index is honoured for both the reading and the
    // gain.
    EXPECT_NEAR(cabled.getOSKAOffset(2048 + 4096, 1),
                3300.0 / cabled.getItsEmbeddedTorqueTransducer(1)->getAmplifierGain(false), 1e-9);
}

TEST(ToolConversions, AccelerationAndItsCap)
{
    const ToolParameters battery = makeTool(kBattery, 2.0);
    // The acceleration is taken to the motor side before rounding: 10.25 x 2 = 20.5, and the half
    // goes up to 21.
    EXPECT_EQ(battery.getVELUAcceleration(10.25), 21); // R(20.5)

    ToolParameters cabled = makeTool(kCabled, 1.0);
    MotorParameters& motor = cabled.getItsToolCharacteristics().getItsMotorParameters();
    motor.setRevision(3);
    motor.setRevisionMinor(2);
    motor.setIQSetLimit(10.0);
    motor.setRotorInertia(0.5);
    // The maximum is stored by this call and not worked out on reading, so the motor fields have
    // to be set before it. Changing them later needs another call.
    cabled.computeVELUMaxAcceleration();
    // For motor revision 3.2 it is current limit over inertia, 10 / 0.5 = 20, times the scale: 20
    // x 119.624 = 2392.48, cut to 2392.
    EXPECT_EQ(cabled.getVELUMaxAcceleration(), static_cast<int32_t>(20.0 * 170.89131895338872 * 0.7)); // 2392
    // 1000 x 8192 x 65536 / 30000000 = 17895.69...
    EXPECT_EQ(cabled.getVELUAcceleration(1000.0), 2392);
    // Below the cap the value is only rounded: 178.957 becomes 179. The request of 1000 before it
    // would be 17896 and is held at 2392.
    EXPECT_EQ(cabled.getVELUAcceleration(10.0), 179);
    // A pulse tool is exempt from the cap, so the same request now passes with its full 17896
    // although the stored maximum is unchanged.
    cabled.getItsToolCharacteristics().setIsPulseSupported(true);
    EXPECT_EQ(cabled.getVELUAcceleration(1000.0), 17896);
}

TEST(ToolConversions, MaximumAccelerationByFamilyAndMotorRevision)
{
    // One row per branch of computeVELUMaxAcceleration: the motor revisions for cabled tools, the
    // guards that give 0, and the families that do not use the motor data.
    struct Case {
        const char* label;
        int32_t family;
        uint16_t revision, minor;
        double inertia;
        int32_t expected;
        const char* logged; // null: nothing
    };
    // With this factor of about 119.624, revisions 3.0 and 3.1 give 8 x 4 / 2 x 119.624 = 1913.
    // Revision 3.2 drops the factor 4 and gives 478.
    const double scale = 170.89131895338872 * 0.7;
    const std::vector<Case> cases = {
        {"revision 3.0", kCabled, 3, 0, 2.0, static_cast<int32_t>(8.0 * 4 / 2.0 * scale), nullptr},
        {"revision 3.1", kCabled, 3, 1, 2.0, static_cast<int32_t>(8.0 * 4 / 2.0 * scale), nullptr},
        {"revision 3.2", kCabled, 3, 2, 2.0, static_cast<int32_t>(8.0 / 2.0 * scale), nullptr},
        {"revision 3.5", kCabled, 3, 5, 2.0, 0, "Tool minor revision unrecognized, revision = 5\n"},
        {"revision 2", kCabled, 2, 0, 2.0, 0, "Tool revision unrecognized, revision = 2\n"},
        {"no inertia", kCabled, 3, 0, 0.0, 0, " rotorInertia set to 0 : computeVELUMaxAcceleration return 0 !\n"},
        {"digital wrench: unchanged", 8, 3, 0, 2.0, 77, nullptr},
        {"battery without divisor", 5, 3, 0, 2.0, 500, "set default BT MaxAcceleration to 500 \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The record starts from a value of 77 (battery: ratio 1 x 1000 x speed 0.077 / divisor 1), which the
        // digital wrench keeps.
        ToolParameters tool = makeTool(kBattery, 1.0);
        ToolCharacteristics& characteristics = tool.getItsToolCharacteristics();
        // This field is a divisor for battery tools. It is 1 for the starting value and goes back
        // to 0 before the call under test, which sends the battery case to its default of 500.
        characteristics.setUsToolMaximumAcceleration(1);
        characteristics.setRToolMaximumSpeed(0.077);
        tool.computeVELUMaxAcceleration();
        // An ASSERT, because without a known 77 in place the "unchanged" case would prove nothing.
        ASSERT_EQ(tool.getVELUMaxAcceleration(), 77);
        characteristics.setTToolFamily(c.family);
        characteristics.setUsToolMaximumAcceleration(0);
        MotorParameters& motor = characteristics.getItsMotorParameters();
        motor.setRevision(c.revision);
        motor.setRevisionMinor(c.minor);
        motor.setIQSetLimit(8.0);
        motor.setRotorInertia(c.inertia);
        LogCapture log;
        tool.computeVELUMaxAcceleration();
        EXPECT_EQ(tool.getVELUMaxAcceleration(), c.expected);
        // Null is sorted out first, since appending a null pointer to a std::string is undefined.
        // Cases without a message require complete silence.
        if (c.logged == nullptr)
            EXPECT_EQ(log.text(), "");
        else
            EXPECT_TRUE(log.contains(std::string("|ToolParameters::computeVELUMaxAcceleration|") + c.logged))
                << log.text();
    }
    // Battery formula with a real divisor: gear 2 x 1000 x speed 1000 / 400 = 5000.
    ToolParameters battery = makeTool(kBattery, 2.0);
    battery.getItsToolCharacteristics().setRToolMaximumSpeed(1000.0);
    battery.getItsToolCharacteristics().setUsToolMaximumAcceleration(400);
    battery.computeVELUMaxAcceleration();
    EXPECT_EQ(battery.getVELUMaxAcceleration(), 5000);
}

TEST(ToolLimits, OutputTorqueThroughAccessoriesEndFittingAndCoefficient)
{
    ToolParameters tool = makeTool(kCabled, 1.0, 16383.0);
    ToolCharacteristics& characteristics = tool.getItsToolCharacteristics();
    characteristics.setRToolMaximumTorque(100.0);
    characteristics.setRToolMinimumTorque(10.0);
    characteristics.setRToolNominalTorque(80.0);
    characteristics.setRToolContinuousTorque(50.0);
    characteristics.setRToolMaximumSpeed(1000.0);
    // The coefficient divides the torque, 100 / 2 = 50. It acts only while neither an end fitting
    // nor a removable accessory is present.
    tool.setTorqueCoefficient(2.0);
    EXPECT_TRUE(tool.hasTorqueCoefficient());
    EXPECT_EQ(tool.getToolMaximumTorque(), 50.0);
    EXPECT_EQ(tool.getToolContinuousTorque(true), 25.0);
    // With false the continuous torque is the tool's own 50, free of the correction.
    EXPECT_EQ(tool.getToolContinuousTorque(false), 50.0);

    // An end fitting multiplies and pushes the coefficient aside: 100 x 1.2 = 120, not 60.
    EndFitting endFitting;
    endFitting.setRTorqueCorrection(1.2);
    tool.setItsEndFitting(endFitting);
    EXPECT_DOUBLE_EQ(tool.getToolMaximumTorque(), 120.0);
    EXPECT_DOUBLE_EQ(tool.getToolContinuousTorque(true), 60.0);

    // The accessory takes over from the end fitting and the coefficient: x 0.9 = min(0.9, 0.95) x ratio 1.
    RemovableAccessory head;
    head.setRCalibrationValueCoeff(0.9);
    head.setREfficiencyCoeff(0.95);
    head.setRGearRatio(1.0);
    head.setRMaxInputTorque(200.0);
    head.setRTorqueCurrentFactorCoeff(2.0);
    tool.setItsRemovableAccessory(head);
    EXPECT_DOUBLE_EQ(tool.getToolMaximumTorque(), 90.0);
    EXPECT_DOUBLE_EQ(tool.getToolMinimumTorque(), 9.0);
    EXPECT_DOUBLE_EQ(tool.getToolNominalTorque(), 72.0);
    EXPECT_DOUBLE_EQ(tool.getToolContinuousTorque(true), 45.0);
    // The efficiency is reported by itself as 0.95, although the torque limits used the smaller
    // calibration coefficient of 0.9.
    EXPECT_DOUBLE_EQ(tool.getEfficiencyFactor(), 0.95);
    tool.getItsTorqueConfiguration().setRTorqueCurrentFactor(1.5);
    // The accessory's coefficient multiplies the configured factor: 1.5 x 2.0 = 3.0.
    EXPECT_DOUBLE_EQ(tool.getTorqueCurrentFactor(), 3.0);
    // The cap limits the torque going into the accessory, so it comes before the coefficient:
    // min(100, 60) x 0.9 = 54. The changed head is fitted again, so nothing here relies on the
    // tool seeing later edits of the local object.
    head.setRMaxInputTorque(60.0); // the accessory's cap on the tool torque
    tool.setItsRemovableAccessory(head);
    EXPECT_DOUBLE_EQ(tool.getToolMaximumTorque(), 54.0);

    // A fixed output accessory: cap, efficiency and ratio first.
    tool.assignItsRemovableAccessory(nullptr);
    // The removable accessory, the end fitting and the coefficient are all neutralised, because
    // each would otherwise mix into the limits of the fixed accessory.
    tool.assignItsEndFitting(nullptr);
    tool.setTorqueCoefficient(1.0);
    ToolAccessoryConfiguration& accessory = tool.getItsToolAccessoryConfiguration();
    accessory.setIsToolEquippedOfATorqueMultiplier(true);
    accessory.setRMaxTorque(40.0);
    accessory.setREfficiencyCoeff(0.9);
    accessory.setRGearRatio(4.0);
    // Order of the steps: min(100, 40) = 40, then x 0.9 x 4 = 144. The minimum of 10 is below the
    // cap and becomes 10 x 0.9 x 4 = 36.
    EXPECT_DOUBLE_EQ(tool.getToolMaximumTorque(), 144.0);
    EXPECT_DOUBLE_EQ(tool.getToolMinimumTorque(), 36.0);
    EXPECT_DOUBLE_EQ(tool.getEfficiencyFactor(), 0.9);
    // Speed goes the opposite way to torque and is divided by the ratio: 1000 / 4 = 250. The
    // percentages below refer to this output speed, so 50 percent is 125.
    EXPECT_DOUBLE_EQ(tool.getToolMaximumSpeed(), 250.0);
    EXPECT_DOUBLE_EQ(tool.getSpeedFromPercent(50.0), 125.0);
    EXPECT_DOUBLE_EQ(tool.getPercentFromSpeed(125.0), 50.0);
    EXPECT_DOUBLE_EQ(tool.getGearFactor(), 4.0);
    EXPECT_DOUBLE_EQ(tool.getOutputGearFactor(false), 4.0);
    // On a battery tool the accessory's ratio enters the output factor only when asked.
    characteristics.setTToolFamily(kBattery);
    EXPECT_DOUBLE_EQ(tool.getOutputGearFactor(false), 1.0);
    EXPECT_DOUBLE_EQ(tool.getOutputGearFactor(true), 4.0);
    // The maximum speed still counts the accessory on a battery tool, unlike the output factor
    // with false.
    EXPECT_DOUBLE_EQ(tool.getToolMaximumSpeed(), 250.0);
}

TEST(ToolLimits, InputTorquesAreCappedByTheSensor)
{
    ToolParameters tool = makeTool(kCabled, 1.0);
    tool.getItsToolCharacteristics().setRToolMaximumTorque(100.0);
    tool.getItsToolCharacteristics().setRToolMinimumTorque(30.0);
    tool.getItsToolCharacteristics().setRToolNominalTorque(80.0);
    EXPECT_EQ(tool.getInputMaximumTorque(), 100.0);
    // The additional sensor is a tool record of its own, and only its maximum torque matters here.
    // A tool has no such cap until the sensor record is created.
    tool.newItsAdditionalSensorParameters()->getItsToolCharacteristics().setRToolMaximumTorque(50.0);
    EXPECT_EQ(tool.getInputMaximumTorque(), 50.0);
    // The cap is a minimum of two numbers: 30 stays as it is below 50, while the nominal 80 is cut
    // to 50.
    EXPECT_EQ(tool.getInputMinimumTorque(), 30.0);
    EXPECT_EQ(tool.getInputNominalTorque(), 50.0);
    EXPECT_EQ(tool.getToolMaximumTorque(), 50.0);
    // The sensor is changed in place and the next reads follow at once, so the cap is not stored
    // in the tool. At 150 it no longer limits anything.
    tool.getItsAdditionalSensorParameters()->getItsToolCharacteristics().setRToolMaximumTorque(150.0);
    EXPECT_EQ(tool.getInputMaximumTorque(), 100.0);
    EXPECT_EQ(tool.getInputNominalTorque(), 80.0);
}

TEST(ToolLimits, ReindexValues)
{
    ToolParameters tool = makeTool(kBattery, 1.0);
    EXPECT_EQ(tool.getReindexMaxSpeed(), 0.0);
    EXPECT_EQ(tool.getReindexMaxTorque(), 0u);
    RemovableAccessory head; // reindex 60 rpm, 20 Nm
    tool.setItsRemovableAccessory(head);
    // Fitting the head is not enough: its reindex values count only once it is marked as a tube
    // nut.
    EXPECT_EQ(tool.getReindexMaxSpeed(), 0.0); // not a tube nut
    head.setBIsTubeNutAccessory(true);
    tool.setItsRemovableAccessory(head);
    EXPECT_EQ(tool.getReindexMaxSpeed(), 60.0);
    EXPECT_EQ(tool.getReindexMaxTorque(), 20u);
    // A fixed tube nut takes precedence over the removable one, which is still fitted at this
    // point.
    tool.getItsToolAccessoryConfiguration().setIsToolEquippedOfATubeNut(true);
    tool.getItsToolAccessoryConfiguration().setRIndexSpeed(12.5);
    tool.getItsToolAccessoryConfiguration().setUiIndexTorque(4);
    EXPECT_EQ(tool.getReindexMaxSpeed(), 12.5);
    EXPECT_EQ(tool.getReindexMaxTorque(), 4u);
}

TEST(ToolLimits, RotationDirection)
{
    // The accessory kind decides which flags are combined, so the table crosses it with all three
    // of them.
    enum Accessory { NONE, TUBE_NUT, CROWFOOT, REMOVABLE, REMOVABLE_TUBE_NUT };
    struct Case {
        const char* label;
        Accessory accessory;
        bool sameDirection, inverterModule, accessoryInverter;
        int32_t zeroGives;
    };
    // Reading the table: a plain tool follows its gear train and ignores the inverter module, so
    // opposite direction turns 0 into 1. For the removable head with opposite gear train, module
    // and inverter there are three reversals, an odd number, so 0 gives 1.
    const std::vector<Case> cases = {
        {"plain, same direction", NONE, true, true, false, 0},
        {"plain, opposite direction", NONE, false, true, false, 1},
        {"tube nut: the module alone", TUBE_NUT, false, false, true, 0},
        {"tube nut with module", TUBE_NUT, true, true, false, 1},
        {"removable tube nut: its inverter alone", REMOVABLE_TUBE_NUT, false, true, true, 1},
        {"removable tube nut without inverter", REMOVABLE_TUBE_NUT, false, true, false, 0},
        {"crowfoot: module xor gear train", CROWFOOT, false, true, false, 0},
        {"crowfoot, same direction, module", CROWFOOT, true, true, false, 1},
        {"removable: module xor train xor inverter", REMOVABLE, false, true, true, 1},
        {"removable, same direction", REMOVABLE, true, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ToolParameters tool = makeTool(kBattery, 1.0);
        tool.getItsToolCharacteristics().setIsMotorAndOutputInSameDirection(c.sameDirection);
        tool.getItsToolAccessoryConfiguration().setBInverterModule(c.inverterModule);
        tool.getItsToolAccessoryConfiguration().setIsToolEquippedOfATubeNut(c.accessory == TUBE_NUT);
        tool.getItsToolAccessoryConfiguration().setIsToolEquippedOfACrowfoot(c.accessory == CROWFOOT);
        if (c.accessory == REMOVABLE || c.accessory == REMOVABLE_TUBE_NUT) {
            RemovableAccessory head;
            head.setBInverter(c.accessoryInverter);
            head.setBIsTubeNutAccessory(c.accessory == REMOVABLE_TUBE_NUT);
            tool.setItsRemovableAccessory(head);
        }
        EXPECT_EQ(tool.convertRotationDirection(0), c.zeroGives);
        // Reversal is symmetric: whatever 0 becomes, 1 becomes the other.
        EXPECT_EQ(tool.convertRotationDirection(1), 1 - c.zeroGives);
    }
}

TEST(ToolLimits, ToleranceByToolKind)
{
    struct Case {
        const char* label;
        bool tubeNut, pulse;
        double value, reference;
        bool inside;
    };
    // Bounds are inclusive, so 110 and 90 pass at 10 percent. A tube nut widens the band to 50
    // percent even on a pulse tool, where 149 would fail at 30. A value of 0 is refused although
    // it equals its reference of 0.
    const std::vector<Case> cases = {
        {"plain 10%: upper bound", false, false, 110.0, 100.0, true},
        {"plain 10%: above", false, false, 110.5, 100.0, false},
        {"plain 10%: lower bound", false, false, 90.0, 100.0, true},
        {"pulse 30%", false, true, 129.0, 100.0, true},
        {"pulse 30%: below", false, true, 69.0, 100.0, false},
        {"tube nut 50% over pulse", true, true, 149.0, 100.0, true},
        {"zero value never", false, false, 0.0, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ToolParameters tool = makeTool(kCabled, 1.0);
        tool.getItsToolAccessoryConfiguration().setIsToolEquippedOfATubeNut(c.tubeNut);
        tool.getItsToolCharacteristics().setIsPulseSupported(c.pulse);
        EXPECT_EQ(tool.isInToolTolerance(c.value, c.reference), c.inside);
    }
}

TEST(ToolMerge, OneToolIsCopiedWithItsHeldLimits)
{
    ToolParameters merged;
    // An empty list leaves the target as it was, here equal to a new record.
    merged.mergeToolParametersList(OMList<ToolParameters*>());
    EXPECT_TRUE(merged == ToolParameters());

    ToolParameters tool = makeTool(kCabled, 3.0, 20.0);
    tool.getItsToolCharacteristics().setRToolMaximumTorque(40.0);
    tool.getItsToolCharacteristics().setRToolMaximumSpeed(688.8);
    tool.getItsToolIdentification().setSSerialNumber("S1");
    merged.mergeToolParametersList(OMList<ToolParameters*>{&tool});
    EXPECT_EQ(merged.getItsToolIdentification().getSSerialNumber(), "S1");
    // The two limits are derived, not copied: 40 x 0.075 = 3, and a maximum speed of 688.8
    // corresponds to 100. They are filled in for a single tool although this test sets no winch.
    EXPECT_DOUBLE_EQ(merged.getItsToolCharacteristics().getRZarkoRundownMaxTorque(), 3.0);
    EXPECT_DOUBLE_EQ(merged.getItsToolCharacteristics().getRZarkoFinalMaxSpeed(), 100.0);
}

TEST(ToolMerge, SeveralToolsGiveTheSmallestLimitsAndTheFinestGearTrain)
{
    // Only the fields that differ between the merged tools; the loop below turns each into a full
    // ToolParameters.
    struct Tool {
        double torque, speed, currentFactor, gear;
        bool winch, gyroscope, crowfoot;
    };
    struct Case {
        const char* label;
        std::vector<Tool> tools;
        double torque, speed, currentFactor, gear, zarkoTorque, zarkoSpeed;
        int32_t family;
        bool winch, gyroscope, crowfoot;
    };
    // Torque and speed take the smallest value, the current factor and the gear ratio the largest.
    // With a winch tool in the list the result becomes family 2 and gets the two derived limits:
    // 80 x 0.075 = 6 and 344.4 / 688.8 x 100 = 50. Without one they stay 0. In the second case the
    // gyroscope comes out false, as on the winch tool, although the first tool has the larger
    // ratio.
    const std::vector<Case> cases = {
        {"second has the winch and the smaller torque",
         {{100.0, 688.8, 1.0, 2.0, false, true, false}, {80.0, 1000.0, 1.5, 1.0, true, true, false}},
         80.0,
         688.8,
         1.5,
         2.0,
         6.0,
         100.0,
         2,
         true,
         true,
         false},
        {"second has the winch, smaller torque and speed",
         {{100.0, 688.8, 1.0, 2.0, false, true, false}, {80.0, 344.4, 0.5, 1.0, true, false, false}},
         80.0,
         344.4,
         1.0,
         2.0,
         6.0,
         50.0,
         2,
         true,
         false,
         false},
        {"no winch: limits only, the finer gear train brings its accessory",
         {{100.0, 500.0, 1.0, 2.0, false, true, false}, {120.0, 400.0, 1.0, 5.0, false, true, true}},
         100.0,
         400.0,
         1.0,
         5.0,
         0.0,
         0.0,
         kCabled,
         false,
         true,
         true},
        {"ties keep the earlier tool",
         {{100.0, 500.0, 1.0, 2.0, false, false, false}, {100.0, 500.0, 1.0, 2.0, false, true, true}},
         100.0,
         500.0,
         1.0,
         2.0,
         0.0,
         0.0,
         kCabled,
         false,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<ToolParameters> tools;
        for (const Tool& t : c.tools) {
            ToolParameters tool = makeTool(t.winch ? 2 : kCabled, t.gear, 10.0);
            ToolCharacteristics& characteristics = tool.getItsToolCharacteristics();
            characteristics.setRToolMaximumTorque(t.torque);
            characteristics.setRToolMaximumSpeed(t.speed);
            characteristics.setIsToolKelvo2WithWinch(t.winch);
            tool.getItsTorqueConfiguration().setRTorqueCurrentFactor(t.currentFactor);
            ToolAccessoryConfiguration& accessory = tool.getItsToolAccessoryConfiguration();
            accessory.setIsToolEquippedOfAGyroscope(t.gyroscope);
            if (t.crowfoot) {
                // The values that follow are neutral: ratio 1, efficiency 1 and a cap far above
                // the tool's torque. Left at ratio 0, a fitted crowfoot would make the output
                // speed 0.
                accessory.setIsToolEquippedOfACrowfoot(true);
                accessory.setRGearRatio(1.0);
                accessory.setRMaxTorque(1000.0);
                accessory.setREfficiencyCoeff(1.0);
            }
            tools.push_back(tool);
        }
        OMList<ToolParameters*> list;
        // The pointers are taken only after the vector is complete, because a later push_back
        // could move the elements and leave the list with dangling pointers.
        for (ToolParameters& tool : tools)
            list.add(&tool);
        ToolParameters merged;
        // Family and serial number are set beforehand to show what the merge leaves alone when it
        // combines several tools.
        merged.getItsToolCharacteristics().setTToolFamily(kCabled);
        merged.getItsToolIdentification().setSSerialNumber("kept");
        merged.mergeToolParametersList(list);
        const ToolCharacteristics& characteristics = merged.getItsToolCharacteristics();
        EXPECT_DOUBLE_EQ(characteristics.getRToolMaximumTorque(), c.torque);
        EXPECT_DOUBLE_EQ(characteristics.getRToolMaximumSpeed(), c.speed);
        // The merged torque limit is also written as the calibration of transducer 0. The tools
        // themselves hold 10 there, so the value cannot have been copied.
        EXPECT_DOUBLE_EQ(merged.getItsEmbeddedTorqueTransducer(0)->getCalibrationValue(), c.torque);
        EXPECT_DOUBLE_EQ(merged.getItsTorqueConfiguration().getRTorqueCurrentFactor(), c.currentFactor);
        EXPECT_DOUBLE_EQ(characteristics.getRGearRatio(), c.gear);
        EXPECT_DOUBLE_EQ(characteristics.getRZarkoRundownMaxTorque(), c.zarkoTorque);
        EXPECT_NEAR(characteristics.getRZarkoFinalMaxSpeed(), c.zarkoSpeed, 1e-9);
        EXPECT_EQ(characteristics.getTToolFamily(), c.family);
        EXPECT_EQ(characteristics.getIsToolKelvo2WithWinch(), c.winch);
        EXPECT_EQ(merged.getItsToolAccessoryConfiguration().getIsToolEquippedOfAGyroscope(), c.gyroscope);
        EXPECT_EQ(merged.getItsToolAccessoryConfiguration().getIsToolEquippedOfACrowfoot(), c.crowfoot);
        EXPECT_EQ(merged.getItsToolIdentification().getSSerialNumber(), "kept"); // nothing else is written
    }
}

TEST(ToolMerge, TheFinerToolBringsACopyOfItsRemovableAccessory)
{
    ToolParameters coarse = makeTool(kBattery, 1.0, 10.0), fine = makeTool(kBattery, 2.0, 10.0);
    RemovableAccessory head;
    head.setRGearRatio(1.5);
    head.setRMaxInputTorque(500.0);
    fine.setItsRemovableAccessory(head);
    ToolParameters merged;
    // Filled beforehand so that the merge has to replace an accessory already present, not just
    // fill an empty place.
    merged.setItsRemovableAccessory(RemovableAccessory());
    merged.mergeToolParametersList(OMList<ToolParameters*>{&coarse, &fine});
    ASSERT_NE(merged.getItsRemovableAccessory(), nullptr);
    // Different pointers with equal content: the merged record owns its copy and does not depend
    // on the source tool's lifetime.
    EXPECT_NE(merged.getItsRemovableAccessory(), fine.getItsRemovableAccessory());
    EXPECT_TRUE(*merged.getItsRemovableAccessory() == head);
    EXPECT_EQ(merged.getItsToolCharacteristics().getRGearRatio(), 2.0);

    ToolParameters mergedBack;
    mergedBack.setItsRemovableAccessory(RemovableAccessory());
    mergedBack.mergeToolParametersList(OMList<ToolParameters*>{&fine, &coarse});
    // The order of the list matters. Here the finer tool comes first, no later tool beats its
    // ratio, and the target ends up without an accessory, its own included.
    EXPECT_EQ(mergedBack.getItsRemovableAccessory(), nullptr); // the first tool's accessory is not carried
}
