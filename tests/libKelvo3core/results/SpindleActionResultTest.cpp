/*
 * Pins down how a spindle step result and its nested trend record behave: the text they write, the
 * codes they accept back, equality and copying, the sensor and trend queries, and filling from raw
 * integer records. Small helpers feed the tests by picking lines out of markup, editing one stored
 * value, and building a tool and a raw record with easily checked numbers. Bad input is handled
 * differently on the two ways in: reading stored text replaces a bad code by its default and logs
 * it, while convert returns 32 for an undefined step type. Log captures are opened before the call
 * whose messages they check.
 */
#include "LogCapture.h"
#include "ResultsTestSupport.h"

#include "results/SpindleActionResult.h"
#include "toolparams/ToolParameters.h"
#include "toolparams/VELUStatus.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace resultstest;

namespace {

// The attribute lines "name : value" of the first object of a markup text.
std::vector<std::string> attributeLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    // The markup wraps the object in a name element and a class element, so its own attributes
    // stand at depth 2. A nested object such as itsSpindleActionTrend raises the depth to 3 and
    // above, which keeps its lines out of the list.
    int depth = 0;
    while (std::getline(in, line)) {
        // A closing tag also starts with the opening bracket, so it has to be tested first;
        // otherwise it would raise the depth instead of lowering it.
        if (line.rfind("</", 0) == 0)
            --depth;
        else if (line.rfind("<", 0) == 0)
            ++depth;
        else if (depth == 2 && line.find(" : ") != std::string::npos && line.rfind("__Ident", 0) != 0)
            lines.push_back(line);
    }
    return lines;
}

// Reads the markup of object with the line "name : old" replaced by "name : value" into read.
bool readWithValue(const Serializable& object, const std::string& name, const std::string& old,
                   const std::string& value, Serializable& read)
{
    std::string text = markupOf(object);
    // The newlines on both sides make the search match a whole line, so a name or value that is
    // only part of a longer one is not hit.
    const std::string line = "\n" + name + " : " + old + "\n";
    const std::size_t at = text.find(line);
    // Also fails when the attribute exists with another value, so the callers' ASSERT_TRUE
    // confirms the default text given as old.
    if (at == std::string::npos)
        return false;
    // An empty value puts back a single newline, which removes the whole line and joins its
    // neighbours, rather than leaving an attribute with empty text.
    text.replace(at, line.size(), value.empty() ? "\n" : "\n" + name + " : " + value + "\n");
    Enum_SerializationType type = SERIALIZATION_MARKUP;
    return read.unserialize(RhpString(text.c_str()), type);
}

// A battery tool whose raw torque is the torque (calibration 1536) and whose raw angle is 360 / 4096 degrees.
ToolParameters batteryTool()
{
    // These settings fix the scale behind the expected values: a raw angle of 4096 becomes 4096 *
    // 360 / 4096 = 360 degrees, and a raw torque of 25 stays 25.
    ToolParameters tool;
    tool.getItsToolCharacteristics().setTToolFamily(4);
    tool.getItsToolCharacteristics().setRGearRatio(1.0);
    tool.getItsEmbeddedTorqueTransducer(0)->setRCalibrationValue(1536.0);
    return tool;
}

// A raw step record of the given step type, followed by its raw trend record.
std::vector<int32_t> rawStep(int32_t stepType)
{
    // Step fields and trend codes lie in one block because convert gets only a pointer to its
    // start. Whatever is not set below stays 0, which for example leaves bCycleStartTorque false.
    std::vector<int32_t> raw(SpindleActionResult::kRawStepFields + SpindleActionTrend::kRawTrendCodes, 0);
    raw[1] = stepType;
    raw[2] = 17; // stop source
    raw[6] = 5; // bCycleLastStep
    raw[11] = 1; // bStickSlip
    raw[16] = 4096; // rAngle: one turn
    raw[17] = 25; // rTorque
    raw[18] = 109; // rCurrent: 109 / 10.905
    raw[24] = 250; // rTime: 2.5 s
    raw[32] = 4; // result type
    raw[35] = 5760; // rTorqueRate 1.0
    raw[36] = 5760; // yield ratio numerator 1.0
    raw[37] = 11520; // rRefTorqueRate 2.0
    raw[38] = 12; // pulse count
    raw[40] = -2048; // rGyroAngle: half a turn back
    // The codes run 0, 1, 2, 3, 4, 0 and so on, all valid trends. Neighbours differ, so a shift by
    // one position shows up: code 17 is 17 % 5 = 2.
    for (int i = 0; i < SpindleActionTrend::kRawTrendCodes; ++i)
        raw[SpindleActionResult::kRawStepFields + i] = i % 5;
    return raw;
}

} // namespace

// Order counts as much as the values: the vectors differ as soon as an attribute moves, is added
// or goes missing, so a new attribute must be entered here at the place where it is written.
TEST(SpindleActionResult, DefaultWritesItsAttributesInTheirOrder)
{
    SpindleActionResult values;
    const std::string text = markupOf(values);
    const std::vector<std::string> expected = {"bCycleLastStep : false",
                                               "bCycleStartTorque : false",
                                               "bRehit : false",
                                               "bRemoveFastenerTorqueLimit : false",
                                               "bSlipOff : false",
                                               "bStickSlip : false",
                                               "rAngleAdditionalSensor : 0",
                                               "r2ndPartAngle1 : 0",
                                               "r2ndPartAngle2 : 0",
                                               "rTorqueAdditionalSensor : 0",
                                               "rAngle : 0",
                                               "rCurrent : 0",
                                               "rMaxTorque : 0",
                                               "rMaxTorqueRate : 0",
                                               "rMeanTorque : 0",
                                               "rMinTorque : 0",
                                               "rMinTorqueRate : 0",
                                               "rOverallAngle : 0",
                                               "rOverallTime : 0",
                                               "rPlasticAngle : 0",
                                               "rRundownAngle : 0",
                                               "rTime : 0",
                                               "rTorque : 0",
                                               "rTorqueOffset : 0",
                                               "rTorqueRate : 0",
                                               "rGyroAngle : 0",
                                               "tEnumStepControl : -1",
                                               "tEnumStepStrategy : -1",
                                               "tEnumResultType : -1",
                                               "tEnumStopSource : -1",
                                               "tEnumSecondSensorMode : 0",
                                               "tEnumControlSensor : 1",
                                               "rSeatingTorque : 0",
                                               "rZeroTorqueAngle : 0",
                                               "rAngleFromZeroTorqueAngle : 0",
                                               "rTorqueRateZTA : 0",
                                               "iPulseCount : 0",
                                               "rRefTorqueRate : 0",
                                               "rYieldRatioPercentage : 0"};
    EXPECT_EQ(attributeLines(text), expected);
    // attributeLines skips nested objects, so the trend inside the result is checked by a text
    // search for its element, its own __Ident 1 and its first attribute.
    EXPECT_NE(text.find("<itsSpindleActionTrend>\n__Ident : 1\n<SpindleActionTrend>\n"
                        "tEnumAngleAdditionalSensorTrend : -1\n"),
              std::string::npos);
    // Fault records that are not set write nothing at all, not even an empty element.
    EXPECT_EQ(text.find("itsToolDefault"), std::string::npos);
    EXPECT_EQ(text.find("itsDriveDefault"), std::string::npos);

    // Written on its own, the trend is the outer object and its attributes stand at depth 2, so
    // the same helper can list them.
    SpindleActionTrend trend;
    EXPECT_EQ(attributeLines(markupOf(trend)),
              (std::vector<std::string>{
                  "tEnumAngleAdditionalSensorTrend : -1", "tEnumAngleAdditionalSensorVs1stTrend : -1",
                  "tEnum2ndPartAngle1Trend : -1", "tEnum2ndPartAngle2Trend : -1",
                  "tEnumTorqueAdditionalSensorTrend : -1", "tEnumTorqueAdditionalSensorVs1stTrend : -1",
                  "tEnumAngleTrend : -1", "tEnumCurrentTrend : -1", "tEnumMaxTorqueWindow1Trend : -1",
                  "tEnumMaxTorqueWindow2Trend : -1", "tEnumOverallAngleTrend : -1", "tEnumOverallTimeTrend : -1",
                  "tEnumRundownAngleTrend : -1", "tEnumTimeTrend : -1", "tEnumTorqueRateTrend : -1",
                  "tEnumTorqueTrend : -1", "tEnumPulseCount : -1", "tEnumGyroscopeAngleTrend : -1"}));
}

// Each row changes one stored code in an otherwise default object and reads it back. Several rows
// stand on both sides of a limit: stop source 36 is kept, 37 falls back to -1. The fallback
// differs by attribute: 0 for the second sensor mode, 1 for the control sensor and -1 for the
// others in the table.
TEST(SpindleActionResult, EnumerationsAreReadWithinTheirRanges)
{
    struct Case {
        const char* name;
        const char* defaultText;
        const char* stored; // "" removes the line
        int32_t expected;
        const char* defaultName; // logged when the value is refused, "" when nothing is logged
    } cases[] = {
        {"tEnumStepControl", "-1", "14", 14, ""},
        {"tEnumStepControl", "-1", "15", -1, "Enum_CONTROL_UNKNOW"},
        {"tEnumStepStrategy", "-1", "12", -1, "Enum_STRATEGY_UNKNOW"},
        {"tEnumResultType", "-1", "5", -1, "Enum_RESULTTYPE_UNDEFINED"},
        {"tEnumStopSource", "-1", "36", 36, ""},
        {"tEnumStopSource", "-1", "37", -1, "Enum_STOP_SOURCE_UNKNOW"},
        {"tEnumSecondSensorMode", "0", "-1", 0, "SECOND_SENSOR_MODE_NONE"},
        {"tEnumSecondSensorMode", "0", "3", 0, "SECOND_SENSOR_MODE_NONE"},
        {"tEnumControlSensor", "1", "0", 0, ""},
        {"tEnumControlSensor", "1", "3", 3, ""},
        {"tEnumControlSensor", "1", "4", 1, "Enum_EMBEDDED_SENSOR"},
        {"tEnumControlSensor", "1", "", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.stored);
        SpindleActionResult read;
        // Has to exist before the read, since the message is logged while reading.
        LogCapture log;
        // A refused code does not make the read fail: it still returns true, and only the value
        // and the log show the replacement.
        ASSERT_TRUE(readWithValue(SpindleActionResult(), c.name, c.defaultText, c.stored, read));
        int32_t value = 0;
        const std::string name = c.name;
        if (name == "tEnumStepControl")
            value = read.getTEnumStepControl();
        else if (name == "tEnumStepStrategy")
            value = read.getTEnumStepStrategy();
        else if (name == "tEnumResultType")
            value = read.getTEnumResultType();
        else if (name == "tEnumStopSource")
            value = read.getTEnumStopSource();
        else if (name == "tEnumSecondSensorMode")
            value = read.getTEnumSecondSensorMode();
        else
            value = read.getTEnumControlSensor();
        EXPECT_EQ(value, c.expected);
        // Accepted codes and a removed line must leave the log empty, so an absent attribute takes
        // its default silently.
        if (*c.defaultName == '\0') {
            EXPECT_EQ(log.text(), "");
        } else {
            // What stands between the L and the next bar is left open; only the text on either
            // side of it is matched.
            EXPECT_TRUE(log.contains("ERROR | SpindleActionResult|L"));
            EXPECT_TRUE(log.contains("|SpindleActionResult::unserializeAttributes|Reading Error param : " + name
                                     + " set to default value : " + c.defaultName + "\n"))
                << log.text();
        }
    }

    // Trend codes: 4 is kept, 5 and -2 become -1 with the reading error, an absent one is -1.
    for (const char* stored : {"4", "5", "-2", ""}) {
        SpindleActionTrend read;
        LogCapture log;
        ASSERT_TRUE(readWithValue(SpindleActionTrend(), "tEnumTorqueTrend", "-1", stored, read));
        EXPECT_EQ(read.getTEnumTorqueTrend(), std::string(stored) == "4" ? 4 : -1);
        // Comparing the search result with this flag also proves that the message is absent for
        // the kept code 4 and for the removed line.
        const bool refused = std::string(stored) == "5" || std::string(stored) == "-2";
        EXPECT_EQ(log.contains("|SpindleActionTrend::unserializeAttributes|Reading Error param : tEnumTorqueTrend "
                               "set to default value : Enum_TREND_UNKNOW\n"),
                  refused);
    }
}

TEST(SpindleActionResult, EqualityToleranceAndFaultRecords)
{
    SpindleActionResult a;
    fillValues(a, 1);
    SpindleActionResult b(a);
    EXPECT_TRUE(a == b);
    // Torque is compared with a tolerance: a difference of 0.00005 still counts as equal and
    // 0.0002 does not.
    b.setRTorque(a.getRTorque() + 0.00005f);
    EXPECT_TRUE(a == b);
    b.setRTorque(a.getRTorque() + 0.0002f);
    EXPECT_FALSE(a == b);
    b = a;
    // The reference torque rate is compared more strictly: 0.00001 already makes the results
    // differ, a fifth of what torque was allowed above.
    b.setRRefTorqueRate(a.getRRefTorqueRate() + 0.00001f);
    EXPECT_TRUE(a != b);
    b = a;
    // The trend takes part in the comparison. As a keeps its old code, this also shows that
    // assignment gave b a trend of its own.
    b.getItsSpindleActionTrend().setTEnumCurrentTrend(2);
    EXPECT_TRUE(a != b);

    // Fault records: never equal to a result without; assignment makes them follow the source.
    b = a;
    // An empty fault record is enough to break equality, as its presence counts and not only its
    // flags. The test hands over the raw pointer and never deletes it.
    b.setItsToolDefault(new ToolError());
    EXPECT_TRUE(a != b);
    b.getItsToolDefault()->setBToolOverSpeed(true);
    SpindleActionResult c;
    c = b;
    ASSERT_NE(c.getItsToolDefault(), nullptr);
    // The records must be equal in content but not the same object, otherwise a change to or
    // removal of one result's record would reach the other.
    EXPECT_NE(c.getItsToolDefault(), b.getItsToolDefault());
    EXPECT_TRUE(c.getItsToolDefault()->getBToolOverSpeed());
    EXPECT_TRUE(c == b);
    // Assigning from a result without a record has to drop the one c already holds; keeping it
    // would leave an old fault on a healthy result.
    c = a;
    EXPECT_EQ(c.getItsToolDefault(), nullptr);
    EXPECT_TRUE(c == a);

    for (Enum_SerializationType type : storedForms()) {
        SpindleActionResult read;
        // Set anew on each pass, replacing the record of the pass before. The tool record set
        // earlier is still there, so both records go through each stored form.
        b.setItsDriveDefault(new DriveError());
        b.getItsDriveDefault()->setBHrteMotorStalled(true);
        ASSERT_TRUE(roundTrip(b, read, type));
        EXPECT_TRUE(read == b) << serializationTypeText(type);
        ASSERT_NE(read.getItsDriveDefault(), nullptr);
        EXPECT_TRUE(read.getItsDriveDefault()->getBHrteMotorStalled());
    }
    // Resetting removes both records instead of clearing their flags, which the comparison with a
    // fresh result needs.
    b.resetToDefault();
    EXPECT_EQ(b.getItsToolDefault(), nullptr);
    EXPECT_EQ(b.getItsDriveDefault(), nullptr);
    EXPECT_TRUE(b == SpindleActionResult());
}

TEST(SpindleActionResult, SensorRuleAndTrendPredicates)
{
    SpindleActionResult values;
    // The embedded sensor gets 10 and 90, the additional one 12 and 95, so each getter's result
    // shows which sensor it took.
    values.setRTorque(10.0f);
    values.setRAngle(90.0f);
    values.setRTorqueAdditionalSensor(12.0f);
    values.setRAngleAdditionalSensor(95.0f);
    values.setTEnumControlSensor(Enum_EMBEDDED_SENSOR);
    EXPECT_EQ(values.getControlSensorTorque(), 10.0f);
    EXPECT_EQ(values.getOtherSensorAngle(), 95.0f);
    // The second sensor mode is still its default 0, and without the compare mode the difference
    // is 0 although the readings differ.
    EXPECT_EQ(values.getSensorTorqueDifference(), 0.0f);
    values.setTEnumSecondSensorMode(SECOND_SENSOR_MODE_COMPARE);
    // The difference is the other sensor minus the controlling one: 12 - 10 = 2 for torque and 95
    // - 90 = 5 for angle.
    EXPECT_EQ(values.getSensorTorqueDifference(), 2.0f);
    EXPECT_EQ(values.getSensorAngleDifference(), 5.0f);
    // With sensor 2 in control the roles swap and the sign follows: 10 - 12 = -2.
    values.setTEnumControlSensor(2);
    EXPECT_EQ(values.getControlSensorAngle(), 95.0f);
    EXPECT_EQ(values.getOtherSensorTorque(), 10.0f);
    EXPECT_EQ(values.getSensorTorqueDifference(), -2.0f);
    values.setTEnumSecondSensorMode(SECOND_SENSOR_MODE_DISPLAY);
    EXPECT_EQ(values.getSensorTorqueDifference(), 0.0f);

    SpindleActionTrend& trend = values.getItsSpindleActionTrend();
    // Both torque trends are still -1 and therefore agree. The mode is display here, so the trend
    // check works in a mode where the differences above give 0.
    EXPECT_FALSE(values.isSensorTrendMismatch());
    trend.setTEnumTorqueAdditionalSensorTrend(2); // the controlling sensor's torque trend (sensor 2)
    EXPECT_TRUE(values.isSensorTrendMismatch());
    trend.setTEnumTorqueTrend(2);
    EXPECT_FALSE(values.isSensorTrendMismatch());
    // The trends now differ again, 2 against -1, yet without a second sensor no mismatch is
    // reported.
    values.setTEnumSecondSensorMode(SECOND_SENSOR_MODE_NONE);
    trend.setTEnumTorqueTrend(-1);
    EXPECT_FALSE(values.isSensorTrendMismatch());

    // Three codes cover the predicates: with 3 the "not max" test fails, with 1 the "not min" test
    // fails, and with 0 both hold.
    trend.setTEnumAngleTrend(3);
    trend.setTEnumTorqueTrend(1);
    trend.setTEnumTorqueRateTrend(0);
    EXPECT_FALSE(values.isAngleTrendNotMax());
    EXPECT_TRUE(values.isAngleTrendNotMin());
    EXPECT_TRUE(values.isTorqueTrendNotMax());
    EXPECT_FALSE(values.isTorqueTrendNotMin());
    EXPECT_TRUE(values.isTorqueRateTrendNotMax() && values.isTorqueRateTrendNotMin());
    EXPECT_TRUE(values.isYieldPointConditionMet());

    EXPECT_FALSE(isReportedRawStep(5, 29));
    // Being reported is a separate rule from being convertible: types 0, 14 and 16 are not
    // reported here, yet convert accepts them with control and strategy -1.
    for (uint32_t type : {0u, 13u, 14u, 15u, 16u})
        EXPECT_FALSE(isReportedRawStep(type, 0)) << type;
    EXPECT_TRUE(isReportedRawStep(12, 0));
    EXPECT_TRUE(isReportedRawStep(17, 28));
}

TEST(SpindleActionResult, ConvertFromARawStepRecord)
{
    const ToolParameters tool = batteryTool();
    VELUStatus status;
    SpindleActionResult values;
    // A starting value other than 0, which convert must overwrite because the raw reference rate
    // is not zero.
    values.setRYieldRatioPercentage(7.0f);
    std::vector<int32_t> raw = rawStep(2);
    EXPECT_EQ(values.convert(tool, status, raw.data()), 0);
    EXPECT_EQ(values.getTEnumStepControl(), 7);
    EXPECT_EQ(values.getTEnumStepStrategy(), 6);
    EXPECT_EQ(values.getTEnumStopSource(), 17);
    EXPECT_EQ(values.getTEnumResultType(), 4);
    EXPECT_TRUE(values.getBCycleLastStep());
    EXPECT_FALSE(values.getBCycleStartTorque());
    EXPECT_TRUE(values.getBStickSlip());
    EXPECT_FLOAT_EQ(values.getRAngle(), 360.0f);
    EXPECT_FLOAT_EQ(values.getRGyroAngle(), -180.0f);
    EXPECT_FLOAT_EQ(values.getRTorque(), 25.0f);
    EXPECT_FLOAT_EQ(values.getRCurrent(), static_cast<float>(109 / 10.905));
    EXPECT_FLOAT_EQ(values.getRTime(), 2.5f);
    EXPECT_FLOAT_EQ(values.getRTorqueRate(), 1.0f);
    EXPECT_FLOAT_EQ(values.getRRefTorqueRate(), 2.0f);
    // The ratio is the numerator over the reference in percent: 5760 gives 1.0, 11520 gives 2.0,
    // and 1.0 / 2.0 * 100 = 50.
    EXPECT_FLOAT_EQ(values.getRYieldRatioPercentage(), 50.0f);
    EXPECT_EQ(values.getIPulseCount(), 12);
    EXPECT_EQ(values.getItsSpindleActionTrend().getTEnumAngleAdditionalSensorTrend(), 0);
    EXPECT_EQ(values.getItsSpindleActionTrend().getTEnumGyroscopeAngleTrend(), 17 % 5);
    EXPECT_EQ(values.getItsToolDefault(), nullptr);

    // Reference 3.0 gives one decimal; a zero reference keeps the ratio.
    raw[37] = 17280;
    values.convert(tool, status, raw.data());
    EXPECT_FLOAT_EQ(values.getRYieldRatioPercentage(), 33.3f);
    raw[37] = 0;
    values.convert(tool, status, raw.data());
    EXPECT_FLOAT_EQ(values.getRYieldRatioPercentage(), 33.3f);

    // Control and strategy come from the step type together: types 5 and 11 share control 0 but
    // have strategies 0 and 1. A pair of -1 is a valid outcome with return code 0, unlike the
    // refused types in the next test.
    struct Mapping {
        int32_t type, control, strategy;
    } mappings[] = {{0, -1, -1},  {1, 7, 7},    {3, 6, 3},   {4, 6, 4},  {5, 0, 0},  {6, 1, 0},
                    {7, 2, 0},    {8, 3, 0},    {9, 4, 0},   {10, 5, 0}, {11, 0, 1}, {12, 1, 1},
                    {14, -1, -1}, {16, -1, -1}, {17, 10, 0}, {18, 9, 0}, {19, 11, 9}};
    for (const Mapping& m : mappings) {
        SpindleActionResult mapped;
        // The temporary vector lives until the end of the full expression, so the pointer stays
        // valid while convert reads it.
        EXPECT_EQ(mapped.convert(tool, status, rawStep(m.type).data()), 0) << m.type;
        EXPECT_EQ(mapped.getTEnumStepControl(), m.control) << m.type;
        EXPECT_EQ(mapped.getTEnumStepStrategy(), m.strategy) << m.type;
    }
}

TEST(SpindleActionResult, ConvertRefusalsAndFaultRecords)
{
    const ToolParameters tool = batteryTool();
    VELUStatus status;
    // Types just outside the known ones and a gap between them. The presets below differ from the
    // defaults, so it shows whether convert touched them.
    for (int32_t stepType : {13, 20, -1}) {
        SpindleActionResult values;
        values.setTEnumStepControl(4);
        values.setTEnumStepStrategy(9);
        values.getItsSpindleActionTrend().setTEnumTimeTrend(2);
        LogCapture log;
        EXPECT_EQ(values.convert(tool, status, rawStep(stepType).data()), 32) << stepType;
        EXPECT_TRUE(log.contains("ERROR | SpindleActionResult|L"));
        EXPECT_TRUE(log.contains("|SpindleActionResult::convert| stepType = undefined\n"));
        // A refusal is not a rollback: step control, strategy and trend keep their old values, but
        // torque, flags, result type and stop source already come from the raw record. A caller
        // that gets 32 holds a mixed result.
        EXPECT_EQ(values.getTEnumStepControl(), 4);
        EXPECT_EQ(values.getTEnumStepStrategy(), 9);
        EXPECT_EQ(values.getItsSpindleActionTrend().getTEnumTimeTrend(), 2);
        EXPECT_FLOAT_EQ(values.getRTorque(), 25.0f);
        EXPECT_TRUE(values.getBCycleLastStep());
        EXPECT_EQ(values.getTEnumResultType(), 4);
        EXPECT_EQ(values.getTEnumStopSource(), 17);
    }
    // An unknown result type is milder than an unknown step type: it is logged and stored as -1,
    // and convert still returns 0.
    for (int32_t resultType : {5, -2}) {
        std::vector<int32_t> raw = rawStep(5);
        raw[32] = resultType;
        SpindleActionResult values;
        LogCapture log;
        EXPECT_EQ(values.convert(tool, status, raw.data()), 0);
        EXPECT_EQ(values.getTEnumResultType(), -1);
        EXPECT_TRUE(log.contains("|SpindleActionResult::convert| resultType unknown -> forced to undefined\n"));
    }

    // A status in fault gives copies of its records; a status without fault keeps what the result holds.
    status.getItsToolDefault().setBToolTemperatureHigh(true);
    status.getItsToolDefault().setBToolOverSpeed(true);
    status.getItsDriveDefault().setBHrteDriveEnableOff(true);
    SpindleActionResult values;
    values.convert(tool, status, rawStep(5).data());
    ASSERT_NE(values.getItsToolDefault(), nullptr);
    // The whole record is copied, including the over-speed flag that does not count as a fault by
    // itself.
    EXPECT_TRUE(*values.getItsToolDefault() == status.getItsToolDefault());
    ASSERT_NE(values.getItsDriveDefault(), nullptr);
    EXPECT_TRUE(values.getItsDriveDefault()->getBHrteDriveEnableOff());
    VELUStatus healthy;
    healthy.getItsToolDefault().setBToolOverSpeed(true); // not a fault that counts
    // The same result is reused on purpose: convert does not clear an earlier fault, so the high
    // temperature is still there and the healthy status's over-speed record has not replaced it.
    values.convert(tool, healthy, rawStep(5).data());
    ASSERT_NE(values.getItsToolDefault(), nullptr);
    EXPECT_TRUE(values.getItsToolDefault()->getBToolTemperatureHigh());

    // The trend copies raw codes without check; a stored code outside its range reads back as -1.
    SpindleActionTrend trend;
    {
        // The inner block ends this capture before the next one is opened below.
        LogCapture log;
        EXPECT_EQ(trend.convert(nullptr), 32);
        EXPECT_TRUE(log.contains("|SpindleActionTrend::convert| &aTighteningTrend = NULL\n"));
    }
    // 7 lies outside the accepted range of -1 to 4, yet convert succeeds and the getter returns
    // it.
    std::vector<int32_t> codes(SpindleActionTrend::kRawTrendCodes, 7);
    EXPECT_EQ(trend.convert(codes.data()), 0);
    EXPECT_EQ(trend.getTEnumPulseCount(), 7);
    SpindleActionTrend read;
    LogCapture log;
    // Writing passes the 7 through; it is the read that replaces it by -1, so a trend can change
    // in a round trip.
    ASSERT_TRUE(roundTrip(trend, read, SERIALIZATION_BINARY));
    EXPECT_EQ(read.getTEnumPulseCount(), -1);
    EXPECT_TRUE(log.contains("|SpindleActionTrend::unserializeAttributes|Reading Error param : tEnumPulseCount set "
                             "to default value : Enum_TREND_UNKNOW\n"));
}
