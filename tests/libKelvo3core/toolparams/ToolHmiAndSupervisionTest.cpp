/*
 * Checks the small records that go with a tool: temperature conversions, trigger validity, access
 * codes, lights and voltage settings, along with how they are stored, loaded and dumped. The
 * storage tests turn a record into markup text, sometimes cut one attribute out, and load the text
 * into a record holding other values, so that what was loaded can be told from what was kept.
 * Serialization runs inside a SerializerFactoryScope, which the helpers open for each call. Dumps
 * are compared as whole texts, which fixes attribute names, order and number format together.
 */
#include "LogCapture.h"
#include "SerializationForms.h"

#include "toolparams/TemperatureSupervision.h"
#include "toolparams/ToolHMI.h"
#include "toolparams/ToolLights.h"
#include "toolparams/ToolTriggerConfiguration.h"
#include "toolparams/VoltageSupervision.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace toolhmiandsupervisiontest {

namespace {

// Returns the markup form of a record. The factory lives only for this call, so a caller needs no
// setup of its own.
std::string markupOf(const Serializable& object)
{
    SerializerFactoryScope factory;
    RhpString text;
    // EXPECT and not ASSERT, because the fatal form returns without a value and cannot be used in
    // a function that returns one.
    EXPECT_TRUE(object.serialize(text, SERIALIZATION_MARKUP));
    return text.str();
}

// Loads into an existing record and does not clear it first, which the merging tests rely on. The
// form is detected from the text, and failure is reported by the return value.
bool readMarkup(Serializable& into, const std::string& text)
{
    SerializerFactoryScope factory;
    Enum_SerializationType detect = SERIALIZATION_AUTODETECTION;
    return into.unserialize(RhpString(text), detect);
}

std::string withoutLine(std::string text, const std::string& name)
{
    // The leading line break and the " : " anchor the whole name, so an attribute whose name
    // merely contains this one is not hit. The first line of the text can therefore not be removed
    // this way.
    const std::size_t at = text.find("\n" + name + " : ");
    EXPECT_NE(at, std::string::npos) << name;
    // Erases from the line break before the name up to the one after the value, so "a\nb : 1\nc :
    // 2" without b becomes "a\nc : 2". For a last line the search gives npos and the erase runs to
    // the end of the text.
    text.erase(at, text.find('\n', at + 1) - at);
    return text;
}

// The attribute names of a markup text in the order written.
std::vector<std::string> namesInOrder(const std::string& markup)
{
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start < markup.size()) {
        const std::size_t end = markup.find('\n', start);
        const std::string line = markup.substr(start, end - start);
        const std::size_t colon = line.find(" : ");
        // Lines without " : " carry no attribute, and names starting with two underscores are left
        // out of the order check.
        if (colon != std::string::npos && line.compare(0, 2, "__") != 0)
            names.push_back(line.substr(0, colon));
        // Leaving here is required: npos + 1 wraps to 0 and the scan would start over for ever.
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return names;
}

} // namespace

TEST(TemperatureSupervision, ConversionsOfTheWorkedExamples)
{
    struct ToRaw {
        double celsius;
        int32_t raw8, raw12;
    };
    // Both raw scales cover the same temperatures but run in opposite directions: from 25 to 100
    // degrees the 8-bit value rises from 81 to 222 while the 12-bit one falls from 1305 to 126.
    for (const ToRaw& c : std::vector<ToRaw>{{25.0, 81, 1305}, {100.0, 222, 126}, {-40.0, 2, 3896}, {150.0, 245, 36}}) {
        SCOPED_TRACE(c.celsius);
        EXPECT_EQ(TemperatureSupervision::convertTemperatureToRaw8(c.celsius), c.raw8);
        EXPECT_EQ(TemperatureSupervision::convertTemperatureToRaw12(c.celsius), c.raw12);
    }
    struct FromRaw {
        double (*convert)(int32_t);
        int32_t raw;
        double celsius;
    };
    // The first two rows show the loss from whole raw values: 25 degrees becomes 1305 or 81, which
    // read back as 25.0243 and 24.7867. At the ends of the scales the result is fixed at -273
    // instead of an infinity.
    const std::vector<FromRaw> readings = {
        {&TemperatureSupervision::convertRaw12ToTemperature, 1305, 25.0243},
        {&TemperatureSupervision::convertRaw8ToTemperature, 81, 24.7867},
        // Either end of a scale is the logarithm of zero or of an infinite resistance.
        {&TemperatureSupervision::convertRaw8ToTemperature, 255, -273.0},
        {&TemperatureSupervision::convertRaw8ToTemperature, 0, -273.0},
        {&TemperatureSupervision::convertRaw12ToTemperature, 0, -273.0},
        {&TemperatureSupervision::convertRaw12ToTemperature, 4096, -273.0}};
    for (const FromRaw& c : readings) {
        SCOPED_TRACE(c.raw);
        EXPECT_NEAR(c.convert(c.raw), c.celsius, 1e-4);
    }
}

TEST(TemperatureSupervision, RawValueIsTheTruncatedReadingOfItsTemperature)
{
    // The 8-bit reading rises with the temperature, the 12-bit one falls: the raw value of a temperature
    // reads back at or on the cold side of it, and the next raw value on the warm side.
    for (int t = -30; t <= 140; t += 5) {
        // The range stays clear of the ends of the scale, since raw 255 reads as -273 and would
        // break the comparison with the next raw value.
        SCOPED_TRACE(t);
        const int32_t raw8 = TemperatureSupervision::convertTemperatureToRaw8(t);
        EXPECT_LE(TemperatureSupervision::convertRaw8ToTemperature(raw8), t);
        EXPECT_GT(TemperatureSupervision::convertRaw8ToTemperature(raw8 + 1), t);
        const int32_t raw12 = TemperatureSupervision::convertTemperatureToRaw12(t);
        // On the falling 12-bit scale a truncated raw value reads at or above the temperature, and
        // one count more reads below it: 1305 for 25 degrees gives 25.0243.
        EXPECT_GE(TemperatureSupervision::convertRaw12ToTemperature(raw12), t);
        EXPECT_LT(TemperatureSupervision::convertRaw12ToTemperature(raw12 + 1), t);
    }
}

TEST(TemperatureSupervision, TemperaturesOffTheScaleGiveItsEnds)
{
    struct Case {
        double celsius;
        int32_t raw8, raw12;
    };
    // Converting a NaN to an integer is undefined in C++, so the expected 0 needs a decision
    // before any cast. The raw value alone does not reveal it: 0 also stands for absolute zero on
    // the 8-bit scale and for -300 on the 12-bit one.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // At absolute zero the thermistor's resistance overflows (the divider gives its full supply), below it the
    // formula's resistance is 0; a temperature that is no number has no reading.
    for (const Case& c : std::vector<Case>{{-273.0, 0, 4096}, {-272.9, 0, 4096}, {-300.0, 255, 0}, {nan, 0, 0}}) {
        SCOPED_TRACE(c.celsius);
        EXPECT_EQ(TemperatureSupervision::convertTemperatureToRaw8(c.celsius), c.raw8);
        EXPECT_EQ(TemperatureSupervision::convertTemperatureToRaw12(c.celsius), c.raw12);
    }
}

TEST(ToolTriggerConfiguration, ValidityFollowsTheFittedTriggers)
{
    struct Case {
        const char* tool;
        bool handle, front, pushStart;
        std::vector<int32_t> accepted; // of -1 to 6
        bool logsOutOfRange;
    };
    // Value 0 is accepted for any tool, 1 needs the handle trigger, 2 the front trigger and 3 the
    // push start, while 4 and 5 need handle and front together. Without any trigger the answer
    // comes before the range is looked at, so nothing is logged.
    const std::vector<Case> cases = {{"handle only", true, false, false, {0, 1}, true},
                                     {"handle and front", true, true, false, {0, 1, 2, 4, 5}, true},
                                     {"front only", false, true, false, {0, 2}, true},
                                     {"push start only", false, false, true, {0, 3}, true},
                                     {"all three", true, true, true, {0, 1, 2, 3, 4, 5}, true},
                                     {"no trigger", false, false, false, {0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        ToolTriggerConfiguration config;
        config.setIsToolEquippedOfAHandleTrigger(c.handle);
        config.setIsToolEquippedOfAFrontTrigger(c.front);
        config.setIsToolEquippedOfAPushStart(c.pushStart);
        // The other flags play no part.
        config.setIsToolEquippedOfASafetyTriggerGuard(true);
        // Set in every case, including the one without triggers, where only 0 may be accepted.
        config.setIsToolEquippedOfAFunctionTrigger(true);
        for (int32_t v = -1; v <= 6; ++v) {
            SCOPED_TRACE(v);
            const bool expected = std::find(c.accepted.begin(), c.accepted.end(), v) != c.accepted.end();
            // A new capture for each value, so that a message can be tied to one call.
            LogCapture log;
            EXPECT_EQ(config.isValid(static_cast<TRIGGER_CONFIG>(v)), expected);
            // The loop goes one step beyond the valid 0 to 5 on either side, so both wrong ends
            // are tried.
            const bool outOfRange = v < 0 || v > 5;
            if (outOfRange && c.logsOutOfRange) {
                EXPECT_NE(log.text().find("ToolTriggerConfiguration.cpp|L"), std::string::npos) << log.text();
                EXPECT_NE(log.text().find("|isValid|Wrong switch case value"), std::string::npos) << log.text();
                // First and last occurrence are the same place, so the message appears once. The
                // line number after "|L" is left unchecked and may move.
                EXPECT_EQ(log.text().find("Wrong switch case value"), log.text().rfind("Wrong switch case value"));
            } else {
                EXPECT_EQ(log.text(), "");
            }
        }
    }
}

TEST(ToolTriggerConfiguration, DefaultsClearEqualityAndStoredOrder)
{
    ToolTriggerConfiguration fresh;
    EXPECT_EQ(fresh.getUsMiddleCourseNegativeThreshold(), 248);
    EXPECT_EQ(fresh.getUsMiddleCoursePositiveThreshold(), 620);
    EXPECT_EQ(fresh.getUsMiddleCourseNegativeBistableThreshold(), 248);
    EXPECT_EQ(fresh.getUsMiddleCoursePositiveBistableThreshold(), 620);
    EXPECT_FALSE(fresh.getIsToolEquippedOfAHandleTrigger());

    // Clearing is not the same as constructing: the thresholds go to 0 and not back to 248 and
    // 620. Code that wants the defaults needs a new record.
    ToolTriggerConfiguration cleared;
    cleared.setIsToolEquippedOfABistableReverse(true);
    cleared.setUsToolWorkingMode(3);
    cleared.clear();
    EXPECT_EQ(cleared.getUsMiddleCourseNegativeThreshold(), 0);
    EXPECT_EQ(cleared.getUsMiddleCoursePositiveThreshold(), 0);
    EXPECT_EQ(cleared.getUsMiddleCourseNegativeBistableThreshold(), 0);
    EXPECT_EQ(cleared.getUsMiddleCoursePositiveBistableThreshold(), 0);
    EXPECT_FALSE(cleared.getIsToolEquippedOfABistableReverse());
    EXPECT_EQ(cleared.getUsToolWorkingMode(), 0);
    EXPECT_TRUE(cleared != fresh);
    ToolTriggerConfiguration copy(fresh);
    copy.clear();
    EXPECT_TRUE(copy == cleared);

    // The three later flags are written after push start; the numbers keep their 32-bit signed values.
    ToolTriggerConfiguration stored;
    // -70000 fits neither a signed nor an unsigned 16-bit number, so a narrower store anywhere on
    // the way would show.
    stored.setUsMiddleCourseReleaseHysteresis(-70000);
    const std::string markup = markupOf(stored);
    EXPECT_EQ(namesInOrder(markup),
              (std::vector<std::string>{"isToolEquippedOfAFrontTrigger", "isToolEquippedOfAHandleTrigger",
                                        "isToolEquippedOfAPushStart", "isToolEquippedOfASafetyTriggerGuard",
                                        "isToolEquippedOfABistableReverse", "isToolEquippedOfAFunctionTrigger",
                                        "usMiddleCourseNegativeThreshold", "usMiddleCoursePositiveThreshold",
                                        "usMiddleCourseReleaseHysteresis", "usMiddleCourseNegativeBistableThreshold",
                                        "usMiddleCoursePositiveBistableThreshold",
                                        "usMiddleCourseReleaseBistableHysteresis", "usToolWorkingMode"}));
    ToolTriggerConfiguration read;
    // Cleared before loading, so the thresholds of 248 and 620 have to come from the text and not
    // from the constructor.
    read.clear();
    ASSERT_TRUE(readMarkup(read, markup));
    EXPECT_TRUE(read == stored);
    EXPECT_EQ(read.getUsMiddleCourseReleaseHysteresis(), -70000);
}

TEST(ToolRecords, LoadingMergesIntoWhatTheRecordHolds)
{
    // A stored form without one attribute leaves that attribute as the record held it, not the default.
    ToolTriggerConfiguration trigger;
    trigger.setIsToolEquippedOfAPushStart(true);
    ToolTriggerConfiguration mergedTrigger;
    // Both thresholds start at 0 here. After loading one is 248 from the text and the other still
    // 0, which separates loading from resetting to defaults.
    mergedTrigger.clear();
    ASSERT_TRUE(readMarkup(mergedTrigger, withoutLine(markupOf(trigger), "usMiddleCoursePositiveThreshold")));
    EXPECT_TRUE(mergedTrigger.getIsToolEquippedOfAPushStart());
    EXPECT_EQ(mergedTrigger.getUsMiddleCourseNegativeThreshold(), 248);
    EXPECT_EQ(mergedTrigger.getUsMiddleCoursePositiveThreshold(), 0);

    TemperatureSupervision temperature;
    temperature.setRKFill(0.25);
    TemperatureSupervision mergedTemperature;
    // 1.5 is set only in the target, so finding it afterwards shows that a missing attribute is
    // not overwritten.
    mergedTemperature.setRKLeak(1.5);
    ASSERT_TRUE(readMarkup(mergedTemperature, withoutLine(markupOf(temperature), "rKLeak")));
    EXPECT_EQ(mergedTemperature.getRKFill(), 0.25);
    EXPECT_EQ(mergedTemperature.getRKLeak(), 1.5);

    ToolHMI hmi;
    hmi.setUiPSetPassword(4321);
    ToolHMI mergedHmi;
    const uint8_t status[] = {1, 2, 3};
    mergedHmi.getStatus().append(status, 3);
    mergedHmi.setUiCalibrationPassword(77);
    // Two attributes are cut out. The stored status is empty, so the three bytes found afterwards
    // can only be those the target already held.
    ASSERT_TRUE(readMarkup(mergedHmi, withoutLine(withoutLine(markupOf(hmi), "status"), "uiCalibrationPassword")));
    EXPECT_EQ(mergedHmi.getUiPSetPassword(), 4321u);
    EXPECT_EQ(mergedHmi.getUiCalibrationPassword(), 77u);
    EXPECT_EQ(mergedHmi.getStatus().getLength(), 3u);

    ToolLights lights;
    lights.setUiPWMRatioForBlueLed(40);
    ToolLights mergedLights;
    mergedLights.setUiPWMRatioForRedLed(60);
    ASSERT_TRUE(readMarkup(mergedLights, withoutLine(markupOf(lights), "uiPWMRatioForRedLed")));
    EXPECT_EQ(mergedLights.getUiPWMRatioForBlueLed(), 40u);
    EXPECT_EQ(mergedLights.getUiPWMRatioForRedLed(), 60u);

    VoltageSupervision voltage;
    voltage.setUsStandbyDelay(9);
    // The record's only attribute is removed. Loading still succeeds, and the 9 remains.
    ASSERT_TRUE(readMarkup(voltage, withoutLine(markupOf(VoltageSupervision()), "usStandbyDelay")));
    EXPECT_EQ(voltage.getUsStandbyDelay(), 9u);
    voltage.clear();
    EXPECT_EQ(voltage.getUsStandbyDelay(), 0u);
}

TEST(ToolHMI, AccessCodesTravelInEveryFormButNeverInTheDump)
{
    ToolHMI hmi;
    hmi.setUiCalibrationPassword(918273);
    hmi.setUiPSetPassword(0x00ABCDEF);
    // A zero byte in the middle and two bytes above 0x7F: a form that stops at zero or treats
    // bytes as signed characters would change them.
    const uint8_t status[] = {0x10, 0x00, 0xFE, 0xFF};
    hmi.getStatus().append(status, sizeof status);
    SerializerFactoryScope factory; // made before the log is captured: its construction logs
    for (Enum_SerializationType form : serializationForms()) {
        SCOPED_TRACE(static_cast<int>(form));
        ToolHMI read;
        // Declared inside the loop so that each form must keep quiet by itself. A silent log also
        // means that neither code is written there during storing or loading.
        LogCapture log;
        ASSERT_TRUE(roundTrip(form, hmi, read));
        EXPECT_EQ(read.getUiCalibrationPassword(), 918273u);
        EXPECT_EQ(read.getUiPSetPassword(), 0x00ABCDEFu);
        EXPECT_TRUE(read == hmi);
        EXPECT_EQ(log.text(), "");
    }

    // The dump shows the status bytes and nothing of the two codes, not even their names. The
    // searches below repeat this for each code in decimal and in hexadecimal, so they still hold
    // if the layout of the dump is changed.
    const std::string dump = hmi.dump().str();
    EXPECT_EQ(dump, "ToolHMI\n"
                    "  status : \n"
                    "     00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n"
                    "\n0000 10 00 FE FF \n\n");
    // Neither code in any of the ways a number is usually shown.
    for (const char* secret : {"918273", "E0301", "e0301", "11259375", "ABCDEF", "abcdef", "Password"})
        EXPECT_EQ(dump.find(secret), std::string::npos) << secret;

    // Clearing must wipe both codes and the buffer. An empty buffer still prints its header row,
    // followed by a fixed text.
    hmi.clear();
    EXPECT_EQ(hmi.getUiCalibrationPassword(), 0u);
    EXPECT_EQ(hmi.getUiPSetPassword(), 0u);
    EXPECT_TRUE(hmi.getStatus().isEmpty());
    EXPECT_EQ(hmi.dump().str(), "ToolHMI\n"
                                "  status : \n"
                                "     00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n"
                                "empty buffer\n\n\n");
}

TEST(ToolRecords, Dumps)
{
    // Each light gets its own number, and the dump lists them in another order than they are set
    // here, so a value printed under the wrong name is noticed.
    ToolLights lights;
    lights.setUiPWMRatioForGreenLed(1);
    lights.setUiPWMRatioForRedLed(2);
    lights.setUiPWMRatioForWhiteLed(3);
    lights.setUiPWMRatioForYellowLed(4);
    lights.setUiPWMRatioForBlueLed(5);
    lights.setUiPWMRatioForFrontGreenLed(6);
    lights.setUiPWMRatioForFrontRedLed(0xFFFFFFFFu); // printed signed
    EXPECT_EQ(lights.dump().str(), "ToolLights\n"
                                   "  uiPWMRatioForBlueLed : 5\n"
                                   "  uiPWMRatioForGreenLed : 1\n"
                                   "  uiPWMRatioForRedLed : 2\n"
                                   "  uiPWMRatioForWhiteLed : 3\n"
                                   "  uiPWMRatioForYellowLed : 4\n"
                                   "  uiPWMRatioForFrontGreenLed : 6\n"
                                   "  uiPWMRatioForFrontRedLed : -1\n");

    ToolTriggerConfiguration trigger;
    trigger.setIsToolEquippedOfAHandleTrigger(true);
    trigger.setIsToolEquippedOfAFunctionTrigger(true);
    // Negative although the name begins with "us": the field is signed, and the dump keeps the
    // sign.
    trigger.setUsToolWorkingMode(-2);
    EXPECT_EQ(trigger.dump().str(), "ToolTriggerConfiguration\n"
                                    "  isToolEquippedOfAFrontTrigger : false\n"
                                    "  isToolEquippedOfAHandleTrigger : true\n"
                                    "  isToolEquippedOfAPushStart : false\n"
                                    "  isToolEquippedOfASafetyTriggerGuard : false\n"
                                    "  isToolEquippedOfABistableReverse : false\n"
                                    "  isToolEquippedOfAFunctionTrigger : true\n"
                                    "  usMiddleCourseNegativeThreshold : 248\n"
                                    "  usMiddleCoursePositiveThreshold : 620\n"
                                    "  usMiddleCourseReleaseHysteresis : 0\n"
                                    "  usMiddleCourseNegativeBistableThreshold : 248\n"
                                    "  usMiddleCoursePositiveBistableThreshold : 620\n"
                                    "  usMiddleCourseReleaseBistableHysteresis : 0\n"
                                    "  usToolWorkingMode : -2\n");

    TemperatureSupervision temperature;
    temperature.setRHighMotorTempLimit(85.5);
    temperature.setRHotMotorTempLimit(70);
    temperature.setRTempAlarmReleaseLimit(60.125);
    // A third has no finite decimal form and shows the precision of the dump, ten significant
    // digits. Whole numbers such as 70 are printed without a decimal point.
    temperature.setRKFill(1.0 / 3.0);
    temperature.setRKLeak(-0.002);
    EXPECT_EQ(temperature.dump().str(), "TemperatureSupervision\n"
                                        "  rHighMotorTempLimit : 85.5\n"
                                        "  rHotMotorTempLimit : 70\n"
                                        "  rKFill : 0.3333333333\n"
                                        "  rKLeak : -0.002\n"
                                        "  rTempAlarmReleaseLimit : 60.125\n");

    VoltageSupervision voltage;
    voltage.setUsStandbyDelay(300);
    EXPECT_EQ(voltage.dump().str(), "VoltageSupervision\n  usStandbyDelay : 300\n");
}

} // namespace toolhmiandsupervisiontest
