// The checks of the calibration, jog, rehit and socket relaxation blocks against tools of each kind, with
// the bounds that the spindle's remove-fastener torque limit adds.
#include "PsetBlockTestSupport.h"

#include "pset/CalibrationFactorsParameters.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/JogParameters.h"
#include "pset/JogParametersPerSpindle.h"
#include "pset/RehitMonitoringParameters.h"
#include "pset/SocketRelaxationParameters.h"

#include <gtest/gtest.h>

#include <functional>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace calibrationjogrehitchecktest {

using namespace psetblocktest;

namespace {

// Runs one block's check on the given report. The flag says whether passing values are reported
// too, and the returned number combines the codes of what failed.
typedef std::function<int32_t(CheckReport&, bool)> Checker;

// One row of a table run by runCases. The block is built inside the checker, so a row holds no
// state and its check starts from a new block.
struct Case {
    const char* what;
    Checker check;
    bool reportOk;
    // The codes of the entries joined bit by bit: a speed error 0x800 and a torque error 0x100
    // give 0x900, and two torque errors still give 0x100.
    int32_t result;
    // An entry starts with its code, 0 for a pass, then the parameter's number and the lower and
    // upper bound it was held against. Refusals that have no range carry -1 for both bounds.
    std::vector<Entry> entries;
    const char* logged; // a line of the log, "" for none
};

// Works on its own copy of the tool, so the tool passed in stays without a tube nut. The flag
// decides which rotation direction the jog check accepts: 0 when it is false, 1 when it is true.
ToolParameters withTubeNut(ToolParameters tool, bool sameDirection)
{
    tool.getItsToolAccessoryConfiguration().setIsToolEquippedOfATubeNut(true);
    tool.getItsToolAccessoryConfiguration().setRGearRatio(1.0); // a tube nut passing speed and torque as they are
    tool.getItsToolAccessoryConfiguration().setREfficiencyCoeff(1.0);
    // Far above the tool's torque of 20, so the accessory does not become the tighter bound and
    // the rows test the rotation rules alone.
    tool.getItsToolAccessoryConfiguration().setRMaxTorque(1000.0);
    tool.getItsToolCharacteristics().setIsMotorAndOutputInSameDirection(sameDirection);
    return tool;
}

// A tool of maximum torque 20 and maximum speed 1000 (gear ratio 1).
ToolParameters fastTool(ToolParameters tool)
{
    tool.getItsToolCharacteristics().setRGearRatio(1.0);
    tool.getItsToolCharacteristics().setRToolMaximumSpeed(1000.0);
    return tool;
}

// The tools are built once and shared by the tests. Most have a maximum torque T of 20, and the
// pulse tool also has a continuous torque of 8; expected bounds in the tables are worked out from
// these numbers, so a change here shifts them.
struct Tools {
    ToolParameters tool = fastTool(toolWith(20.0));
    // Not passed through fastTool: it serves the row where the torsion warning, 10 / T, has no
    // value because T is 0.
    ToolParameters zeroTorque = toolWith(0.0);
    ToolParameters winch = fastTool(winchTool(20.0));
    ToolParameters pulse = fastTool(pulseTool(20.0, 8.0));
    ToolParameters wrench = fastTool(digitalWrench(20.0));
    ToolParameters family6 = fastTool(toolWith(20.0, 6));
    ToolParameters tubeNut = withTubeNut(fastTool(toolWith(20.0)), false);
    ToolParameters tubeNutSame = withTubeNut(fastTool(toolWith(20.0)), true);
};
const Tools& tools()
{
    // A static object, since the checkers keep references to its tools and run after the call that
    // made them has returned. A temporary here would leave them dangling.
    static const Tools made;
    return made;
}

Checker calibration(double coefficient, double multiplier, double torsion, int32_t runReverse,
                    const ToolParameters& tool)
{
    // The numbers are copied into the checker but the tool is held by reference, so the tool has
    // to live until the row has run.
    return [=, &tool](CheckReport& report, bool ok) {
        CalibrationFactorsParameters block;
        block.setRTorqueCoefficient(coefficient);
        block.setRTorqueMultiplierCoeff(multiplier);
        block.setRTorsionCoefficient(torsion);
        block.setTRunReverseDirection(runReverse);
        return block.check(tool, report, ok);
    };
}

// A jog block set by the tool's defaults, then changed by edit, checked with the spindle's remove limit.
Checker jog(const ToolParameters& tool, std::function<void(JogParametersPerSpindle&)> edit,
            double removeLimit = 999999.0)
{
    return [=, &tool](CheckReport& report, bool ok) {
        CycleParameterPerSpindle spindle;
        // The default limit of 999999 lies far above the tool's torque and so does not bind. With
        // 10 on a tool of torque 20, the upper bound of the stop torque drops to 10.
        spindle.getItsMeasurementControl().setRRemoveFastenerTorqueLimit(removeLimit);
        JogParametersPerSpindle& block = spindle.getItsJogParametersPerSpindle();
        // The defaults come first and the edit second, so a row states just what it changes. In
        // the other order setDefault would overwrite the edit.
        block.setDefault(tool);
        edit(block);
        return block.check(tool, spindle, report, ok);
    };
}

// No tool defaults are used here: angle, threshold and torque are given by the row, because the
// bounds of the threshold and of the torque depend on each other.
Checker rehit(double angle, double threshold, double torque, const ToolParameters& tool, bool enabled = true)
{
    return [=, &tool](CheckReport& report, bool ok) {
        RehitMonitoringParameters block;
        block.setBRehitEnabled(enabled);
        block.setRRehitAngle(angle);
        block.setRRehitThreshold(threshold);
        block.setRRehitTorque(torque);
        return block.check(tool, report, ok);
    };
}

// Follows the same order as the jog helper: limit, defaults, edit, check. The flag for the wide
// angle sets the upper bound of the release angle, 9999 with it and 60 without.
Checker relaxation(const ToolParameters& tool, std::function<void(SocketRelaxationParameters&)> edit,
                   bool wideAngle = true, double removeLimit = 999999.0)
{
    return [=, &tool](CheckReport& report, bool ok) {
        CycleParameterPerSpindle spindle;
        spindle.getItsMeasurementControl().setRRemoveFastenerTorqueLimit(removeLimit);
        SocketRelaxationParameters& block = spindle.getItsSocketRelaxationParameters();
        block.setDefault(tool);
        edit(block);
        return block.check(tool, spindle, report, ok, wideAngle);
    };
}

// Each row gets a new report and a new log capture, so entries or messages of one row cannot
// satisfy the next.
void runCases(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogLevelScope level(3);
        CheckReport report;
        LogCapture log;
        const int32_t result = c.check(report, c.reportOk);
        const std::string text = log.text(); // the capture ends before the expectations print
        EXPECT_EQ(result, c.result);
        // The whole list is compared, so an extra entry, a missing one or another order fails the
        // row as well as a wrong bound.
        EXPECT_EQ(entriesOf(report), c.entries);
        if (*c.logged != '\0') {
            EXPECT_NE(text.find(c.logged), std::string::npos) << text;
        } else {
            // A row without an expected line requires an empty log: a value that passes must not
            // write anything at this log level.
            EXPECT_EQ(text, "");
        }
    }
}

} // namespace

// A value has an outer range whose breach is an error and may have a narrower one whose breach is
// a warning. One value gives one entry: coefficient 2.001 is above both upper bounds, 2 and 1, and
// reports the error alone.
TEST(CalibrationJogRehitCheck, Calibration)
{
    const ToolParameters& tool = tools().tool;
    // Rounding comes before the comparison: 2.0000001 becomes 2, which is within the outer range
    // and so gives just the warning. The torsion warning starts at 10 / T, which is 10 / 20 = 0.5,
    // so 0.6 warns; with T of 0 this step is left out and 3.9 passes below the fixed limit of 4.
    runCases({
        {"a new block: three passing entries, none for the run-reverse selection",
         calibration(1, 1, 0, 1, tool),
         true,
         0,
         {{0, 10000, 0.5, 2}, {0, 10001, 1, 99}, {0, 10002, 0, 4}},
         ""},
        {"coefficient 0.999: the lower warning",
         calibration(0.999, 1, 0, 1, tool),
         false,
         1,
         {{1, 10000, 1, 1}},
         "TorqueCoefficient: 0.999 must be >= 1"},
        {"coefficient 2.0000001 rounds to 2: the upper warning",
         calibration(2.0000001, 1, 0, 1, tool),
         false,
         1,
         {{1, 10000, 1, 1}},
         "TorqueCoefficient: 2 must be <= 1"},
        {"coefficient 2.001: error",
         calibration(2.001, 1, 0, 1, tool),
         false,
         0x100,
         {{0x100, 10000, 0.5, 2}},
         "TorqueCoefficient: 2.001 must be <= 2"},
        {"multiplier 3: warning",
         calibration(1, 3, 0, 1, tool),
         false,
         1,
         {{1, 10001, 1, 1}},
         "TorqueMultiplierCoeff: 3 must be <= 1"},
        {"multiplier 0.5: error",
         calibration(1, 0.5, 0, 1, tool),
         false,
         0x100,
         {{0x100, 10001, 1, 99}},
         "TorqueMultiplierCoeff: 0.5 must be >= 1"},
        {"torsion above 10 / T: warning",
         calibration(1, 1, 0.6, 1, tool),
         false,
         1,
         {{1, 10002, 0, 0.5}},
         "TorsionCoefficient: 0.6 must be <= 0.5"},
        {"T of 0: no torsion warning", calibration(1, 1, 3.9, 1, tools().zeroTorque), false, 0, {}, ""},
        {"torsion above 4",
         calibration(1, 1, 4.5, 1, tool),
         false,
         0x100,
         {{0x100, 10002, 0, 4}},
         "TorsionCoefficient: 4.5 must be <= 4"},
        {"winch tool, alternate direction 2",
         calibration(1, 1, 0, 2, tools().winch),
         false,
         0x80000,
         {{0x80000, 10003, 0, 1}},
         "RunReverse: Invalid selection: Alternate rotation direction forbidden for tool with rotary selector"},
        {"winch tool, direction 3",
         calibration(1, 1, 0, 3, tools().winch),
         false,
         0x80000,
         {{0x80000, 10003, 0, 1}},
         "forbidden for tool with rotary selector"},
        {"other tool, direction 2 or 3: nothing", calibration(1, 1, 0, 3, tool), false, 0, {}, ""},
        {"other tool, direction 4",
         calibration(1, 1, 0, 4, tool),
         false,
         0x80000,
         {{0x80000, 10003, 0, 1}},
         "RunReverse: Invalid selection"},
    });
}

// The upper bound of the stop torque is the smaller of the tool's torque and the remove limit, and
// its warning starts at 20 % of T: 0.2 * 20 = 4, so 4.5 warns. For the pulse tool the continuous
// torque takes the place of T, so 8.5 is above 8.
TEST(CalibrationJogRehitCheck, Jog)
{
    const ToolParameters& tool = tools().tool;
    // Angles are rounded to one decimal before the check: 0.04 becomes 0 and is too small, 360.04
    // becomes 360 and passes, 360.06 becomes 360.1 and warns. The tool can narrow the outer range,
    // as for the 16-bit tool, where 70000 is above 65535.
    runCases({
        {"off: nothing, every value out of range",
         jog(tool,
             [](JogParametersPerSpindle& j) {
                 // With the jog off, the check ends before the ranges. Both values set below would
                 // fail otherwise, and no entry appears even though passes are asked for.
                 j.setBJogEnabled(false);
                 j.setRSpeed(-1);
                 j.setUiNumberOfRepetition(0);
             }),
         true,
         0,
         {},
         ""},
        {"the tool's defaults pass",
         jog(tool, [](JogParametersPerSpindle&) {}),
         true,
         0,
         {{0, 10502, 0.05, 99},
          {0, 10503, 0.1, 99999},
          {0, 10504, 0.01, 1000},
          {0, 10505, 0.1, 20},
          {0, 10506, 0.05, 600},
          {0, 10507, 1, 99}},
         ""},
        {"10 repetitions pass",
         jog(tool, [](JogParametersPerSpindle& j) { j.setUiNumberOfRepetition(10); }),
         false,
         0,
         {},
         ""},
        {"11 repetitions: warning",
         jog(tool, [](JogParametersPerSpindle& j) { j.setUiNumberOfRepetition(11); }),
         false,
         8,
         {{8, 10507, 1, 10}},
         "NumberOfRepetition: 11 must be <= 10"},
        {"100 repetitions: error",
         jog(tool, [](JogParametersPerSpindle& j) { j.setUiNumberOfRepetition(100); }),
         false,
         0x1000,
         {{0x1000, 10507, 1, 99}},
         "NumberOfRepetition: 100 must be <= 99"},
        {"0 repetitions: error",
         jog(tool, [](JogParametersPerSpindle& j) { j.setUiNumberOfRepetition(0); }),
         false,
         0x1000,
         {{0x1000, 10507, 1, 99}},
         "NumberOfRepetition: 0 must be >= 1"},
        {"angle 0.04 rounds to 0",
         jog(tool, [](JogParametersPerSpindle& j) { j.setRRotationAngle(0.04); }),
         false,
         0x200,
         {{0x200, 10503, 0.1, 99999}},
         "RotationAngle : 0 must be >= 0.1"},
        {"angle 360.04 rounds to 360",
         jog(tool, [](JogParametersPerSpindle& j) { j.setRRotationAngle(360.04); }),
         false,
         0,
         {},
         ""},
        {"angle 360.06 rounds to 360.1",
         jog(tool, [](JogParametersPerSpindle& j) { j.setRRotationAngle(360.06); }),
         false,
         2,
         {{2, 10503, 20, 360}},
         "RotationAngle : 360.1 must be <= 360"},
        {"angle 70000 on a 16-bit tool",
         jog(tools().family6, [](JogParametersPerSpindle& j) { j.setRRotationAngle(70000); }),
         false,
         0x200,
         {{0x200, 10503, 0.1, 65535}},
         "RotationAngle : 70000 must be <= 65535"},
        {"stop torque above the remove limit, below T",
         jog(
             tool, [](JogParametersPerSpindle& j) { j.setRStopTorque(12); }, 10.0),
         false,
         0x100,
         {{0x100, 10505, 0.1, 10}},
         "StopTorque : 12 must be <= 10"},
        {"stop torque above 20 % of T: warning",
         jog(tool, [](JogParametersPerSpindle& j) { j.setRStopTorque(4.5); }),
         false,
         1,
         {{1, 10505, 0.1, 4}},
         "StopTorque : 4.5 must be <= 4"},
        {"pulse tool: bounded by the continuous torque",
         jog(tools().pulse, [](JogParametersPerSpindle& j) { j.setRStopTorque(8.5); }),
         false,
         0x100,
         {{0x100, 10505, 0.1, 8}},
         "StopTorque : 8.5 must be <= 8"},
        {"winch tool: 7.5 % of T, speed / 6.888",
         jog(tools().winch,
             [](JogParametersPerSpindle& j) {
                 // Both values are too high at once, which shows that the check goes on after the
                 // first failure. The torque bound is 0.075 * 20 = 1.5 and the speed bound 1000 /
                 // 6.888 = 145.18, and the results join to 0x900.
                 j.setRStopTorque(1.6);
                 j.setRSpeed(146);
             }),
         false,
         0x900,
         {{0x800, 10504, 0.01, 145.18}, {0x100, 10505, 0.1, 1.5}},
         "Speed : 146 must be <= 145.18"},
        {"winch tool: transition 0.3 to 1.5",
         jog(tools().winch, [](JogParametersPerSpindle& j) { j.setRTransitionTime(0.2); }),
         false,
         0x1000,
         {{0x1000, 10506, 0.3, 1.5}},
         "TransitionTime: 0.2 must be >= 0.3"},
        {"winch tool turning the other way",
         jog(tools().winch, [](JogParametersPerSpindle& j) { j.setRotationDirection(1); }),
         false,
         0x2000,
         {{0x2000, 207, -1, -1}},
         "RotationDirection : 1 must be Enum_ROTATION_DIR_CLOCKWISE for ZARKO"},
        {"tube nut: direction 0 needed",
         jog(tools().tubeNut, [](JogParametersPerSpindle& j) { j.setRotationDirection(1); }),
         false,
         0x2000,
         {{0x2000, 207, -1, -1}},
         "RotationDirection : 1 must be identical to the one in ToolCharacteristics as a tubenut is used"},
        {"tube nut, motor as output: direction 1 needed",
         jog(tools().tubeNutSame, [](JogParametersPerSpindle&) {}),
         false,
         0x2000,
         {{0x2000, 207, -1, -1}},
         "as a tubenut is used"},
    });
}

// The threshold and the rehit torque bound each other. The threshold may not exceed the torque,
// nor the tool's T, and warns above 30 % of the smaller one; the torque has to lie between the
// threshold and T.
TEST(CalibrationJogRehitCheck, RehitAndSocketRelaxation)
{
    const ToolParameters& tool = tools().tool;
    // With torque 10 the threshold warns above 3. With torque 25 the tool's 20 takes over, so 6.5
    // warns above 6, and 25 itself is an error: 1 and 0x100 give 0x101. The digital wrench has no
    // entry for its threshold of 99, yet that value is still the lower bound of its torque.
    runCases({
        {"rehit off: nothing", rehit(0.0, -1.0, 99.0, tool, false), true, 0, {}, ""},
        {"threshold above 30 % of the rehit torque",
         rehit(3.0, 4.0, 10.0, tool),
         false,
         1,
         {{1, 10902, 0, 3}},
         "RehitThreshold: 4 must be <= 3"},
        {"threshold above the rehit torque, torque below the threshold",
         rehit(3.0, 12.0, 10.0, tool),
         false,
         0x100,
         {{0x100, 10902, 0, 10}, {0x100, 10903, 12, 20, 7}},
         "RehitTorque: 10 must be >= 12"},
        {"negative threshold",
         rehit(3.0, -0.5, 10.0, tool),
         false,
         0x100,
         {{0x100, 10902, 0, 10}},
         "RehitThreshold: -0.5 must be > 0"},
        {"rehit torque above T bounds the threshold by T",
         rehit(3.0, 6.5, 25.0, tool),
         false,
         0x101,
         {{1, 10902, 0, 6}, {0x100, 10903, 6.5, 20}},
         "RehitTorque: 25 must be <= 20"},
        {"angle 60: warning",
         rehit(60.0, 0.0, 10.0, tool),
         true,
         2,
         {{2, 10901, 3, 50}, {0, 10902, 0, 10}, {0, 10903, 0, 20}},
         "RehitAngle: 60 must be <= 50"},
        {"digital wrench: angle 0.5 below 1, no threshold check",
         rehit(0.5, 99.0, 10.0, tools().wrench),
         false,
         0x300,
         {{0x200, 10901, 1, 9999}, {0x100, 10903, 99, 20, 7}},
         "RehitAngle: 0.5 must be >= 1"},
        {"relaxation off: nothing",
         relaxation(tools().tubeNut, [](SocketRelaxationParameters& s) { s.setBSocketRelaxationEnabled(false); }),
         true,
         0,
         {},
         ""},
        {"the tool's defaults pass",
         relaxation(tool, [](SocketRelaxationParameters&) {}),
         true,
         0,
         {{0, 11001, 0.05, 600},
          {0, 11002, 0, 9999},
          {0, 11003, 0.01, 1000},
          {0, 11004, 0.1, 20},
          {0, 11005, 0, 20},
          {0, 11006, 0, 10}},
         ""},
        {"tube nut: refused, ranges still checked",
         relaxation(tools().tubeNut, [](SocketRelaxationParameters& s) { s.setRReleaseAngle(-1); }),
         false,
         0x2200,
         {{0x2000, 207, -1, -1}, {0x200, 11002, 0, 9999}},
         "Socket relaxation cannot be performed with a tubenut"},
        {"angle 61 without the wide angle",
         relaxation(
             tool, [](SocketRelaxationParameters& s) { s.setRReleaseAngle(61); }, false),
         false,
         0x200,
         {{0x200, 11002, 0, 60}},
         "ReleaseAngle: 61 must be <= 60"},
        {"angle 6: warning",
         relaxation(tool, [](SocketRelaxationParameters& s) { s.setRReleaseAngle(6); }),
         false,
         2,
         {{2, 11002, 0, 5}},
         "ReleaseAngle: 6 must be <= 5"},
        {"speed above the tool's",
         relaxation(tool, [](SocketRelaxationParameters& s) { s.setRSpeed(1000.01); }),
         false,
         0x800,
         {{0x800, 11003, 0.01, 1000}},
         "Speed: 1000.01 must be < 1000"},
        {"speed 0",
         relaxation(tool, [](SocketRelaxationParameters& s) { s.setRSpeed(0); }),
         false,
         0x800,
         {{0x800, 11003, 0.01, 1000}},
         "Speed: 0 must be > 0.01"},
        {"winch tool: speed warning above S / 50",
         relaxation(tools().winch, [](SocketRelaxationParameters& s) { s.setRSpeed(21); }),
         false,
         4,
         {{4, 11003, 0.01, 20}},
         "Speed: 21 must be <= 20"},
        {"release threshold above the torque warning",
         relaxation(tool, [](SocketRelaxationParameters& s) { s.setRReleaseThreshold(4.5); }),
         false,
         1,
         {{1, 11005, 0, 4}},
         "ReleaseThresold : 4.5 must be <= 4"},
        {"release threshold above the remove limit",
         relaxation(
             tool,
             [](SocketRelaxationParameters& s) {
                 // Above the remove limit of 2.5 but below 4, where the warning starts on this
                 // tool, so the error can come from the limit alone.
                 s.setRReleaseThreshold(3);
                 // Kept within the remove limit of 2.5, so that the torque limit adds no entry of
                 // its own and the threshold is the one value that fails.
                 s.setRTorqueLimit(1);
             },
             true, 2.5),
         false,
         0x100,
         {{0x100, 11005, 0, 2.5}},
         "ReleaseThresold: 3 must be <= 2.5"},
        {"pulse tool: threshold within the continuous torque",
         relaxation(tools().pulse, [](SocketRelaxationParameters& s) { s.setRReleaseThreshold(1.7); }),
         false,
         1,
         {{1, 11005, 0, 1.6}},
         "ReleaseThresold : 1.7 must be <= 1.6"},
        {"timeout 11",
         relaxation(tool, [](SocketRelaxationParameters& s) { s.setRReleaseTimeout(11); }),
         false,
         0x1000,
         {{0x1000, 11006, 0, 10}},
         "ReleaseTimeout: 11 must be <= 10"},
    });
}

// The delay belongs to the jog block common to the spindles, so its check takes no spindle. The
// bound 0.5 is included: exactly 0.5 passes, and its entry shows the outer range of 0 to 99.
TEST(CalibrationJogRehitCheck, PostJogDelay)
{
    runCases({
        {"0.5 passes",
         [](CheckReport& r, bool ok) {
             JogParameters j;
             j.setRPostJogDelay(0.5);
             return j.check(tools().tool, r, ok);
         },
         true,
         0,
         {{0, 10400, 0, 99}},
         ""},
        {"0.6: warning",
         [](CheckReport& r, bool ok) {
             JogParameters j;
             // Within the outer range up to 99, so the result is the warning 8, and the entry
             // carries the narrower range of 0 to 0.5.
             j.setRPostJogDelay(0.6);
             return j.check(tools().tool, r, ok);
         },
         false,
         8,
         {{8, 10400, 0, 0.5}},
         "PostJogDelay : 0.6 must be <= 0.5"},
    });
}

// Defaults have to suit the tool they are set for, or a new block would fail its own check. The
// winch tool, for example, gets a transition time of 0.3, the lowest value its jog check accepts;
// the 0.2 of the jog table is refused.
TEST(CalibrationJogRehitCheck, DefaultsFollowTheTool)
{
    const Tools& t = tools();
    struct Jog {
        const char* what;
        const ToolParameters* tool;
        // The stop torque is 5 % of the torque that bounds the tool: 20 gives 1.0, and the
        // continuous torque 8 of the pulse tool gives 0.4. The speed is a tenth of the tool's
        // 1000.
        double transition, speed, stopTorque;
    };
    // The type is written out for each element, since a loop over a braced list has to deduce one
    // common type. The list lives until the loop ends, so the reference c stays valid.
    for (const Jog& c : {Jog{"cabled", &t.tool, 0.4, 100.0, 1.0}, Jog{"winch", &t.winch, 0.3, 100.0, 1.0},
                         Jog{"pulse", &t.pulse, 0.4, 100.0, 0.4}}) {
        SCOPED_TRACE(c.what);
        JogParametersPerSpindle jog;
        jog.setDefault(*c.tool);
        EXPECT_TRUE(jog.getBJogEnabled());
        EXPECT_EQ(jog.getRRotationAngle(), 30.0);
        EXPECT_EQ(jog.getRTransitionTime(), c.transition);
        // Values worked out from the tool are compared with a tolerance for rounding in the last
        // digits, while the fixed ones, such as the angle of 30, are compared exactly.
        EXPECT_DOUBLE_EQ(jog.getRSpeed(), c.speed);
        EXPECT_DOUBLE_EQ(jog.getRStopTorque(), c.stopTorque);
    }
    struct Relax {
        const char* what;
        const ToolParameters* tool;
        // For the winch tool the speed of 20 is exactly 1000 / 50, the highest that raises no
        // warning in the check. It is also the one of the three tools with a timeout other than 0.
        double acceleration, speed, torque, timeout;
    };
    for (const Relax& c :
         {Relax{"cabled", &t.tool, 0.4, 100.0, 1.0, 0.0}, Relax{"winch", &t.winch, 0.3, 20.0, 0.2, 2.0},
          Relax{"pulse", &t.pulse, 0.4, 100.0, 0.4, 0.0}}) {
        SCOPED_TRACE(c.what);
        SocketRelaxationParameters relax;
        relax.setDefault(*c.tool);
        EXPECT_TRUE(relax.getBSocketRelaxationEnabled());
        EXPECT_EQ(relax.getRAccelerationTime(), c.acceleration);
        EXPECT_DOUBLE_EQ(relax.getRSpeed(), c.speed);
        EXPECT_DOUBLE_EQ(relax.getRTorqueLimit(), c.torque);
        EXPECT_EQ(relax.getRReleaseTimeout(), c.timeout);
    }
    CalibrationFactorsParameters calibration;
    // Moves the block away from its new state first. Without this, the comparison after setDefault
    // would also pass if setDefault did nothing.
    calibration.setRTorqueCoefficient(1.5);
    calibration.setDefault(t.tool);
    EXPECT_EQ(calibration, CalibrationFactorsParameters());
    calibration.setDefault(t.tubeNutSame);
    // With a tube nut the direction comes from the tool's own conversion of direction 0, so the
    // expected value is taken from the same tool and not written as a number.
    EXPECT_EQ(calibration.getTRunReverseDirection(), t.tubeNutSame.convertRotationDirection(0));
    // The coefficient as a whole number, in units of 1 / 65536 or of 1 / 10000 depending on the
    // flag.
    struct Fixed {
        double coefficient;
        bool base65536;
        uint32_t expected;
    };
    // 1.0 in base 65536 gives 65536. In base 10000, 1.00001 gives 10000.1 and 0.99995 gives
    // 9999.5, and both end as 10000, where cutting off the decimals would turn the second into
    // 9999. A coefficient of -1 gives 0, as the unsigned result cannot hold a negative number.
    for (const Fixed& f : {Fixed{1.0, true, 65536u}, Fixed{1.00001, false, 10000u}, Fixed{0.99995, false, 10000u},
                           Fixed{-1.0, true, 0u}}) {
        calibration.setRTorqueCoefficient(f.coefficient);
        // The coefficient is added to the message because this loop sets no trace, and a failure
        // would not tell which row it came from.
        EXPECT_EQ(calibration.getTorqueCoefficientFixedPoint(f.base65536), f.expected) << f.coefficient;
    }
}

} // namespace calibrationjogrehitchecktest
