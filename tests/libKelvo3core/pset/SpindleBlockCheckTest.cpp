// The checks of the ergo stop, measurement, overall angle and time, curve, gyroscope, cross-thread, end time,
// vibration and multi-head blocks: one table of cases, each a block set up and checked against a tool.
#include "PsetBlockTestSupport.h"

#include "pset/CrossThreadPreventionParameters.h"
#include "pset/CurveParameters.h"
#include "pset/EndPSetTime.h"
#include "pset/ErgoStopParameters.h"
#include "pset/GyroMonitoringParameters.h"
#include "pset/MeasurementControl.h"
#include "pset/OverallAngleControl.h"
#include "pset/OverallTimeMonitoring.h"
#include "pset/VORTELMCParameters.h"
#include "pset/Vibration.h"

#include <gtest/gtest.h>

#include <functional>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace spindleblockchecktest {

using namespace psetblocktest;

namespace {

// Builds a block and checks it only when called, with the report to fill and the reportOk flag,
// and returns the block's code. This lets runCases treat blocks of unrelated types alike.
typedef std::function<int32_t(CheckReport&, bool)> Checker;

struct Case {
    const char* what;
    Checker check;
    // With true a passing value is reported too, under code 0; with false only failures and
    // warnings are. An ergo stop time of 0.3 with true gives the entry {0, 10301, 0.01, 1}.
    bool reportOk;
    // The codes of the case's entries combined bit by bit: a missing gyroscope, 0x400000, and a
    // bad angle, 0x200, give 0x400200.
    int32_t result;
    std::vector<Entry> entries;
    const char* logged; // a line of the log, "" for none
};

ToolParameters withoutGyroscope()
{
    ToolParameters tool = toolWith(20.0);
    // The check finds the gyroscope missing either by this accessory flag or by the model name, as
    // in modelWithoutGyroscope. Both lead to the same entry for 11300.
    tool.getItsToolAccessoryConfiguration().setIsToolEquippedOfAGyroscope(false);
    return tool;
}
ToolParameters modelWithoutGyroscope()
{
    ToolParameters tool = toolWith(20.0);
    tool.getItsToolIdentification().setSModel("K-HT2-40");
    return tool;
}
// The tools of the cases, made once when the first case needs them.
struct Tools {
    // The torque of 20 returns in the tables as the upper bound of start torques and thresholds.
    ToolParameters tool = toolWith(20.0);
    ToolParameters family6 = toolWith(20.0, 6);
    ToolParameters family2 = toolWith(20.0, 2);
    ToolParameters battery = batteryTool(4000.0);
    ToolParameters wrench = digitalWrench(100.0);
    ToolParameters winch = winchTool(20.0);
    ToolParameters pulse = pulseTool(20.0, 8.0);
    ToolParameters noGyroscope = withoutGyroscope();
    ToolParameters noGyroscopeModel = modelWithoutGyroscope();
};
const Tools& tools()
{
    // Made on the first call and kept until the program ends, so the references held by the
    // checkers stay valid while the cases run.
    static const Tools made;
    return made;
}

// The lambda runs after this function has returned, so it copies the numbers but keeps only a
// reference to the tool. The tool must outlive the checker: pass one from tools(), not a
// temporary. The same holds for the other makers that take a tool.
Checker ergo(double time, const ToolParameters& tool, bool enabled = true)
{
    return [=, &tool](CheckReport& report, bool ok) {
        ErgoStopParameters block;
        block.setBErgoStopEnabled(enabled);
        block.setRErgoStopTime(time);
        return block.check(tool, report, ok);
    };
}

// The default arguments are the values of a new block, so a case names only what it tests. They do
// not pass on every tool: a limit of 999999 is accepted for the cabled tool but exceeds the 3720
// of the battery tool.
Checker measurement(const ToolParameters& tool, double cycleStart = 1.0, double removeLimit = 999999.0,
                    double pulseThreshold = 0.0)
{
    return [=, &tool](CheckReport& report, bool ok) {
        MeasurementControl block;
        block.setRCycleStartTorque(cycleStart);
        block.setRRemoveFastenerTorqueLimit(removeLimit);
        block.setRPulseThreshold(pulseThreshold);
        return block.check(tool, report, ok);
    };
}

Checker angle(int32_t mode, double minAngle, double maxAngle, double threshold, const ToolParameters& tool)
{
    return [=, &tool](CheckReport& report, bool ok) {
        OverallAngleControl block;
        block.setOverallAngleMode(mode);
        block.setRMinOverallAngle(minAngle);
        block.setRMaxOverallAngle(maxAngle);
        block.setROverallAngleThreshold(threshold);
        return block.check(tool, report, ok);
    };
}

Checker overallTime(int32_t mode, double minTime, double maxTime, double threshold, const ToolParameters& tool)
{
    return [=, &tool](CheckReport& report, bool ok) {
        OverallTimeMonitoring block;
        block.setTOverallTimeMode(mode);
        block.setRMinOverallTime(minTime);
        block.setRMaxOverallTime(maxTime);
        block.setROverallTimeThreshold(threshold);
        return block.check(tool, report, ok);
    };
}

Checker curve(double startTorque, double time, const ToolParameters& tool)
{
    return [=, &tool](CheckReport& report, bool ok) {
        CurveParameters block;
        block.setRStartTorque(startTorque);
        block.setRTime(time);
        return block.check(tool, report, ok);
    };
}

Checker gyro(double limit, const ToolParameters& tool, bool enabled = true)
{
    return [=, &tool](CheckReport& report, bool ok) {
        GyroMonitoringParameters block;
        block.setBECompassEnabled(enabled);
        block.setRGyroAngleLimit(limit);
        return block.check(tool, report, ok);
    };
}

// No tool is passed in; the lambda asks tools() when it runs, so it has only its two values to
// hold.
Checker crossThread(uint32_t turns, bool enabled = true)
{
    return [=](CheckReport& report, bool ok) {
        CrossThreadPreventionParameters block;
        block.setBCrossThreadPreventionEnabled(enabled);
        block.setUiMinNbTurns(turns);
        return block.check(tools().tool, report, ok);
    };
}

// Inside the body endTime means the parameter, which hides the function of the same name.
Checker endTime(double abortTime, double endTime)
{
    return [=](CheckReport& report, bool ok) {
        EndPSetTime block;
        block.setRAbortPSetTime(abortTime);
        block.setREndPSetTime(endTime);
        return block.check(tools().tool, report, ok);
    };
}

// The same two numbers go into both the percentage and the torque members, and the selection
// decides which pair is checked: 1 the percentages (11501, 11504), 2 the torques (11502, 11505).
// Selection 3 checks neither.
Checker vibration(int32_t selection, int32_t mode, double threshold, double rundown)
{
    return [=](CheckReport& report, bool ok) {
        Vibration block;
        block.setTVibrationEnabled(selection);
        block.setTVibrationMode(mode);
        // The cast cuts off the fraction, so 12.5 is stored as 12 percent; that does no harm in a
        // torque case, which reads the uncut values below. Keep the numbers at 0 or above, since
        // converting a negative double such as -1 to an unsigned type is undefined.
        block.setUiThresholdPercentage(static_cast<uint32_t>(threshold));
        block.setUiRundownThresholdPercentage(static_cast<uint32_t>(rundown));
        block.setThresholdTorque(threshold);
        block.setRundownThresholdTorque(rundown);
        return block.check(tools().tool, report, ok);
    };
}

Checker head(uint32_t psetId, bool enabled)
{
    return [=](CheckReport& report, bool ok) {
        VORTELMCParameters block;
        block.setBHeadCheckEnabled(enabled);
        block.setUiHeadPsetId(psetId);
        return block.check(tools().tool, report, ok);
    };
}

void runCases(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogLevelScope level(3);
        // Report and capture are made anew for each case; otherwise entries and lines of earlier
        // cases would be compared too.
        CheckReport report;
        LogCapture log;
        const int32_t result = c.check(report, c.reportOk);
        const std::string text = log.text(); // the capture ends before the expectations print
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(entriesOf(report), c.entries);
        // A failing case names one line to be found anywhere in the log, even if several values
        // fail. A case without a line demands a silent log, so a passing check that logs something
        // is caught as well.
        if (*c.logged != '\0') {
            EXPECT_NE(text.find(c.logged), std::string::npos) << text;
        } else {
            EXPECT_EQ(text, "");
        }
    }
}

} // namespace

// The time is rounded to three decimals, then held against the error range 0.01 to 1 and, if it
// passes, against the warning range 0.1 to 0.5. So 1.0004 becomes 1, which is no error but gives
// the warning code 8, while 1.0006 becomes 1.001 and gives 0x1000 alone. A time that passes both
// is reported with the wider error range.
TEST(SpindleBlockCheck, ErgoStop)
{
    runCases({
        {"off: nothing, whatever the time", ergo(5.0, tools().tool, false), true, 0, {}, ""},
        {"winch tool: refused, the time not tested",
         ergo(5.0, tools().winch),
         true,
         0x100000,
         {{0x100000, 447, 0, 0}},
         "Option not authorized for ZARKO tool"},
        {"1.0004 rounds onto the error maximum: the warning only",
         ergo(1.0004, tools().tool),
         true,
         8,
         {{8, 10301, 0.1, 0.5}},
         "ErgoStopTime : 1 must be <= 0.5"},
        {"0.3 passes", ergo(0.3, tools().tool), true, 0, {{0, 10301, 0.01, 1}}, ""},
        {"1.0006 rounds above it",
         ergo(1.0006, tools().tool),
         false,
         0x1000,
         {{0x1000, 10301, 0.01, 1}},
         "ErgoStopTime : 1.001 must be <= 1"},
        {"0.6 above the warning range",
         ergo(0.6, tools().tool),
         false,
         8,
         {{8, 10301, 0.1, 0.5}},
         "ErgoStopTime : 0.6 must be <= 0.5"},
        {"0.05 below the warning range",
         ergo(0.05, tools().tool),
         false,
         8,
         {{8, 10301, 0.1, 0.5}},
         "ErgoStopTime : 0.05 must be >= 0.1"},
        {"0.005 below the error range",
         ergo(0.005, tools().tool),
         false,
         0x1000,
         {{0x1000, 10301, 0.01, 1}},
         "ErgoStopTime : 0.005 must be >= 0.01"},
    });
}

// Rounding differs between the values. The limit 3720.004 comes down to 3720 and passes, whereas
// the start torque 20.001 keeps its third decimal and fails against 20. The bounds depend on the
// tool: a wrench of 100 allows start torques from 1 to 100 and limits up to 110, so 0.5 and 111
// both fail and give two entries. The pulse threshold is reported for the pulse tool but not for
// the cabled one.
TEST(SpindleBlockCheck, MeasurementControl)
{
    runCases({
        {"a new block on a cabled tool: two passing entries",
         measurement(tools().tool),
         true,
         0,
         {{0, 10600, 0, 20}, {0, 10601, 0, 999999}},
         ""},
        {"a pulse tool adds the pulse threshold",
         measurement(tools().pulse, 1.0, 20.0, 8.0000001),
         true,
         0,
         {{0, 10600, 0, 20}, {0, 10601, 0, 999999}, {0, 10603, 0, 8}},
         ""},
        {"pulse threshold above the continuous torque",
         measurement(tools().pulse, 1.0, 20.0, 8.01),
         false,
         0x100,
         {{0x100, 10603, 0, 8}},
         "Pulse Threshold: 8.01 must be <= 8"},
        {"the new block's limit on a battery tool",
         measurement(tools().battery),
         false,
         0x100,
         {{0x100, 10601, 0, 3720}},
         "Remove Fastener Torque Limit must be <= 3720"},
        {"3720.004 rounds onto the battery bound", measurement(tools().battery, 1.0, 3720.004), false, 0, {}, ""},
        {"negative limit",
         measurement(tools().tool, 1.0, -1.0),
         false,
         0x100,
         {{0x100, 10601, 0, 999999}},
         "Remove Fastener Torque Limit must be >= 0"},
        {"digital wrench: start torque at least 1 % of T, limit 110 % of T",
         measurement(tools().wrench, 0.5, 111.0),
         false,
         0x100,
         {{0x100, 10600, 1, 100}, {0x100, 10601, 0, 110}},
         "Cycle Start Torque: 0.5 must be >= 1"},
        {"start torque above T",
         measurement(tools().tool, 20.001),
         false,
         0x100,
         {{0x100, 10600, 0, 20}},
         "Cycle Start Torque: 20.001 must be <= 20"},
    });
}

// Minimum and maximum serve as each other's bounds. With 500 and 400 the minimum is reported
// against an upper bound of 400 and the maximum against a lower bound of 500, so one mistake gives
// two entries. The highest angle is 65535 on the family-6 tool and 99999 on the family-2 tool,
// which is why 70000 fails only on the first. Passing entries come in the order minimum, maximum,
// threshold. Mode 0 skips all three.
TEST(SpindleBlockCheck, OverallAngleAndTime)
{
    runCases({
        {"angle mode 0: nothing", angle(0, 500.0, 400.0, 99.0, tools().tool), true, 0, {}, ""},
        {"minimum above maximum fails both",
         angle(1, 500.0, 400.0, 0.0, tools().tool),
         false,
         0x200,
         {{0x200, 10702, 0, 400}, {0x200, 10703, 500, 99999}},
         "Min OverallAngle: 500 must be <= 400"},
        {"70000 on a family-6 tool",
         angle(2, 0.0, 70000.0, 0.0, tools().family6),
         false,
         0x200,
         {{0x200, 10703, 0, 65535}},
         "Max OverallAngle: 70000 must be <= 65535"},
        {"70000 on a family-2 tool passes",
         angle(2, 0.0, 70000.0, 0.0, tools().family2),
         true,
         0,
         {{0, 10702, 0, 70000}, {0, 10703, 0, 99999}, {0, 10701, 0, 20}},
         ""},
        {"angle threshold above T",
         angle(1, 0.0, 100.0, 20.5, tools().tool),
         false,
         0x100,
         {{0x100, 10701, 0, 20}},
         "Overall Angle Threshold: 20.5 must be <= ToolMaxTorque: 20"},
        {"time mode 0: nothing", overallTime(0, 5.0, 1.0, 99.0, tools().tool), true, 0, {}, ""},
        {"battery tool: maximum time at most 99",
         overallTime(1, 0.0, 100.0, 0.0, tools().battery),
         false,
         0x1000,
         {{0x1000, 10803, 0, 99}},
         "Max OverallTime: 100 must be <= 99"},
        {"cabled tool: the new block passes",
         overallTime(1, 0.0, 999.99, 20.0, tools().tool),
         true,
         0,
         {{0, 10802, 0, 999.99}, {0, 10803, 0, 999.99}, {0, 10801, 0, 20}},
         ""},
        {"time threshold negative",
         overallTime(1, 0.0, 10.0, -0.001, tools().tool),
         false,
         0x100,
         {{0x100, 10801, 0, 20}},
         "Overall Time Threshold: -0.001 must be >= 0"},
    });
}

// A start torque of 0 is reported with the range 0 to 0. A missing gyroscope does not end the
// check: the angle is still tested, so both codes can appear in one result. The entry for the
// missing gyroscope has no range and carries -1 for both bounds. With a block switched off even
// bad values give no entry, as the limit of 200 and the 0 turns show.
TEST(SpindleBlockCheck, CurveGyroscopeAndCrossThread)
{
    runCases({
        {"start torque 0 is not compared",
         curve(0.0, 1.0, tools().tool),
         true,
         0,
         {{0, 10101, 0, 0}, {0, 10102, 1, 300}},
         ""},
        {"start torque -5 passes: no lower bound", curve(-5.0, 1.0, tools().tool), false, 0, {}, ""},
        {"start torque above T",
         curve(25.0, 1.0, tools().tool),
         false,
         0x100,
         {{0x100, 10101, 0, 20}},
         "Start Torque: 25 must be  <= 20"},
        {"time 100 on a battery tool",
         curve(0.0, 100.0, tools().battery),
         false,
         0x1000,
         {{0x1000, 10102, 1, 99}},
         "Time: 100 must be  <= 99"},
        {"time 0.5",
         curve(0.0, 0.5, tools().tool),
         false,
         0x1000,
         {{0x1000, 10102, 1, 300}},
         "Time: 0.5 must be  >= 1"},
        {"gyroscope off: nothing", gyro(200.0, tools().noGyroscope, false), true, 0, {}, ""},
        {"no gyroscope fitted: its entry carries the code",
         gyro(30.0, tools().noGyroscope),
         true,
         0x400000,
         {{0x400000, 11300, -1, -1}, {0, 11301, 0, 180}},
         "Tool not equiped with a gyroscope (eCompass)"},
        {"no gyroscope and a bad angle",
         gyro(200.0, tools().noGyroscope),
         false,
         0x400200,
         {{0x400000, 11300, -1, -1}, {0x200, 11301, 0, 180}},
         "GyroAngleLimit: 200 must be <= 180"},
        {"a model without gyroscope: the same entry",
         gyro(30.0, tools().noGyroscopeModel),
         false,
         0x400000,
         {{0x400000, 11300, -1, -1}},
         "Tool not equiped with a gyroscope (eCompass)"},
        {"cross-thread off: nothing", crossThread(0, false), true, 0, {}, ""},
        {"0 turns", crossThread(0), false, 0x200, {{0x200, 11401, 1, 99}}, "MinNumberOfTurns: 0 must be >= 1"},
        {"100 turns", crossThread(100), false, 0x200, {{0x200, 11401, 1, 99}}, "MinNumberOfTurns: 100 must be <= 99"},
        {"99 turns pass", crossThread(99), true, 0, {{0, 11401, 1, 99}}, ""},
    });
}

TEST(SpindleBlockCheck, EndTimeVibrationAndHead)
{
    runCases({
        {"abort time 30 passes", endTime(30.0, 0.1), true, 0, {{0, 11600, 0, 99}, {0, 11601, 0, 5}}, ""},
        {"abort time 30.5: warning",
         endTime(30.5, 0.1),
         false,
         8,
         {{8, 11600, 0, 30}},
         "AbortPSetTime: 30.5 must be <= 30"},
        {"abort time 99.5: error",
         endTime(99.5, 0.1),
         false,
         0x1000,
         {{0x1000, 11600, 0, 99}},
         "AbortPSetTime: 99.5 must be <= 99"},
        {"end time compared raw: 5.0000001 fails",
         endTime(5.0, 5.0000001),
         false,
         0x1000,
         {{0x1000, 11601, 0, 5}},
         "EndPSetTime: 5.0000001 must be <= 5"},
        {"percentages, rundown 70 above threshold 60",
         vibration(1, 1, 60, 70),
         false,
         0x100,
         {{0x100, 11501, 70, 100}, {0x100, 11504, 0, 60}},
         "RundownThresholdPercentage: 70 must be <= 60"},
        {"the same without rundown pass", vibration(1, 0, 60, 70), true, 0, {{0, 11501, 0, 100}}, ""},
        {"percentage above 100",
         vibration(1, 0, 101, 0),
         false,
         0x100,
         {{0x100, 11501, 0, 100}},
         "uiThresholdPercentage: 101 must be <= 100"},
        {"torques, rundown above threshold",
         vibration(2, 1, 12.5, 13),
         false,
         0x100,
         {{0x100, 11502, 13, 9999}, {0x100, 11505, 0, 12.5}},
         "uiThresholdTorque: 12.5 must be >= 13"},
        {"torque above 9999",
         vibration(2, 0, 10000, 0),
         false,
         0x100,
         {{0x100, 11502, 0, 9999}},
         "uiThresholdTorque: 10000 must be <= 9999"},
        {"another selection: nothing", vibration(3, 1, 1000, 2000), true, 0, {}, ""},
        {"head PSet 7 with the check off",
         head(7, false),
         false,
         0x100,
         {{0x100, 11701, 1, 6}},
         "uiHeadPsetId: 7 must be <= 6"},
        {"head PSet 0", head(0, true), false, 0x100, {{0x100, 11701, 1, 6}}, "uiHeadPsetId: 0 must be >= 1"},
        {"head PSet 6 passes", head(6, true), true, 0, {{0, 11701, 1, 6}}, ""},
    });
}

TEST(SpindleBlockCheck, MeasurementDefaultsFollowTheTool)
{
    struct DefaultCase {
        const char* what;
        // Held by value, so this table may use temporaries, unlike the checkers above.
        ToolParameters tool;
        bool keep;
        double cycleStart;
        double removeLimit;
        double pulseThreshold;
    };
    // The remove limit is 120 % of the tool's torque for cabled, pulse and battery tools: 20 gives
    // 24 and 3000 gives 3600. For 4000 it would be 4800, so the battery cap of 3720 applies. The
    // wrench takes 100 % instead, and 10 % as its start torque in place of 1. The pulse threshold
    // becomes 1 on the pulse tool; on the cabled tool it stays or drops to 0, depending on keep.
    const DefaultCase cases[] = {
        {"battery tool of 4000: the limit stops at 3720", batteryTool(4000.0), false, 1.0, 3720.0, 0.0},
        {"battery tool of 3000: 120 %", batteryTool(3000.0), false, 1.0, 3600.0, 0.0},
        {"digital wrench of 100", digitalWrench(100.0), false, 10.0, 100.0, 0.0},
        {"pulse tool", pulseTool(20.0, 8.0), false, 1.0, 24.0, 1.0},
        {"cabled tool keeping its pulse threshold", toolWith(20.0), true, 1.0, 24.0, 3.5},
        {"cabled tool not keeping it", toolWith(20.0), false, 1.0, 24.0, 0.0},
    };
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        MeasurementControl block;
        // These three values differ from every result expected below, except for the 3.5 that is
        // to be kept, so a member that setDefault left alone would show.
        block.setTEnumBandwidth(3);
        block.setTReportCondition(1);
        block.setRPulseThreshold(3.5);
        block.setDefault(c.tool, c.keep);
        EXPECT_EQ(block.getTEnumBandwidth(), 10);
        EXPECT_EQ(block.getTReportCondition(), 0);
        EXPECT_DOUBLE_EQ(block.getRCycleStartTorque(), c.cycleStart);
        EXPECT_DOUBLE_EQ(block.getRRemoveFastenerTorqueLimit(), c.removeLimit);
        EXPECT_DOUBLE_EQ(block.getRPulseThreshold(), c.pulseThreshold);
    }
}

} // namespace spindleblockchecktest
