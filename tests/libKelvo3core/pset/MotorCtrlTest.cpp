/*
 * Exercises the range checks, the defaults, the comparison and the stored form of motor controls.
 * A check takes a tool, a spindle and a result word, adds a code bit to that word for a value out
 * of bounds and puts an entry with the bounds in a report. Two helpers wrap such a call and hand
 * back codes and entries, which table-driven tests compare with literal rows. The rules shared by
 * motor controls come first, then those that the jog form adds, then defaults taken from a tool,
 * and last equality, copying and reading back.
 */
#include "PsetTestSupport.h"

#include "pset/JogMotorCtrl.h"
#include "pset/MotorCtrl.h"
#include "pset/TighteningMotorCtrl.h"

#include <functional>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace motorctrltest {

using namespace psettest;

namespace {

// What one check produced: its code bits and the report entries. The rows below give an entry as
// code, parameter id, lower bound, upper bound and step kind.
struct Checked {
    int32_t result;
    std::vector<Entry> entries;
};

// Seeds the result with a high bit that none of the expected codes uses, so that a check which
// assigned the result instead of adding to it would lose the bit and fail here. The bit is then
// masked out: a speed finding comes back as 0x800, not as 0x40000800. An entry value passed by a
// caller has to contain 0x40000000.
Checked commonCheck(const MotorCtrl& ctrl, const ToolParameters& tool, bool reportOk, bool skipSpeed, bool skipTime,
                    int32_t entry = 0x40000000)
{
    CheckReport report;
    int32_t result = entry;
    ctrl.check(tool, spindleWith(100.0), result, report, reportOk, skipSpeed, skipTime);
    EXPECT_EQ(result & 0x40000000, 0x40000000) << "the bits held on entry are kept";
    return {result & ~0x40000000, entriesOf(report)};
}

// Returns the whole result but only the entries of one parameter. The jog rules test many
// parameters in one call while a case is about just one, so a finding on another value must not
// fail it. removeLimit goes to the spindle and caps the torques: with 40 against a tool of 50, the
// upper error bound is 40.
Checked jogCheck(const JogMotorCtrl& ctrl, const ToolParameters& tool, double removeLimit, int32_t parameterId)
{
    CheckReport report;
    int32_t result = 0;
    ctrl.check(tool, spindleWith(removeLimit), result, report, false);
    return {result, entriesOf(report, parameterId)};
}

} // namespace

// The transition time is judged against two ranges, and the error wins over the warning. A time of
// 0.1 lies within 0.05 to 600 but outside 0.2 to 2, so it gives code 8 with the warning bounds;
// 0.01 leaves the error range and gives 0x1000 with the error bounds. A value that passes is
// reported, when asked, with code 0 and the error bounds.
TEST(MotorCtrl, SpeedAndTransitionTimeAreTestedAgainstTheToolWithTheirRoundingAndTolerance)
{
    LogLevelScope quiet(0);
    struct Case {
        const char* name;
        ToolParameters tool;
        double speed;
        double transitionTime;
        int32_t result;
        std::vector<Entry> entries; // reportOk, step kind 2
    };
    // The odd maximum serves the first rows: 1000.004 and 1000.001 both round to 1000.00, so that
    // speed passes, while 1000.01 keeps its hundredth and is too high.
    const ToolParameters cabled = toolOf(Kind::Cabled, 1000.004);
    const ToolParameters battery = toolOf(Kind::Battery, 1000.0);
    // A winch tool's maximum is divided by 6.888 before the comparison: 1000 / 6.888 is 145.18 to
    // two decimals, so a speed of 146 is refused although the tool was built with 1000.
    const ToolParameters winch = toolOf(Kind::Winch, 1000.0);
    const double winchMax = 1000.0 / 6.888;
    // A time of 600.001 is an error but 600.0000001 only a warning: the error bound has a small
    // tolerance, and what it lets through is still above 2. In the winch rows 0.25 and 1.6 would
    // both satisfy the warning range of 0.2 to 2, yet both are errors, because the error range of
    // 0.3 to 1.5 is the narrower one there.
    const Case cases[] = {
        // The speed equal to the maximum once both are rounded passes; 0.004 rounds to 0, 0.006 to 0.01.
        {"speed at the maximum", cabled, 1000.001, 0.4, 0, {{0, 204, 0.01, 1000.0, 2}, {0, 205, 0.05, 600, 2}}},
        {"speed above", cabled, 1000.01, 0.4, 0x800, {{0x800, 204, 0.01, 1000.0, 2}, {0, 205, 0.05, 600, 2}}},
        {"speed 0.004", cabled, 0.004, 0.4, 0x800, {{0x800, 204, 0.01, 1000.0, 2}, {0, 205, 0.05, 600, 2}}},
        {"speed 0.006", cabled, 0.006, 0.4, 0, {{0, 204, 0.01, 1000.0, 2}, {0, 205, 0.05, 600, 2}}},
        {"time 2.0", cabled, 50, 2.0, 0, {{0, 204, 0.01, 1000.0, 2}, {0, 205, 0.05, 600, 2}}},
        {"time 2.001", cabled, 50, 2.001, 8, {{0, 204, 0.01, 1000.0, 2}, {8, 205, 0.2, 2, 2}}},
        {"time 600.001", cabled, 50, 600.001, 0x1000, {{0, 204, 0.01, 1000.0, 2}, {0x1000, 205, 0.05, 600, 2}}},
        {"time 600.0000001", cabled, 50, 600.0000001, 8, {{0, 204, 0.01, 1000.0, 2}, {8, 205, 0.2, 2, 2}}},
        {"time 0.1", cabled, 50, 0.1, 8, {{0, 204, 0.01, 1000.0, 2}, {8, 205, 0.2, 2, 2}}},
        {"time 0.01", cabled, 50, 0.01, 0x1000, {{0, 204, 0.01, 1000.0, 2}, {0x1000, 205, 0.05, 600, 2}}},
        {"battery time 99.001", battery, 50, 99.001, 0x1000, {{0, 204, 0.01, 1000, 2}, {0x1000, 205, 0.05, 99, 2}}},
        // The winch tool model: the final speed is the maximum, the error bounds lie inside the warning ones.
        {"winch speed", winch, 146, 1.0, 0x800, {{0x800, 204, 0.01, 145.18, 2}, {0, 205, 0.3, 1.5, 2}}},
        {"winch time 0.25", winch, 100, 0.25, 0x1000, {{0, 204, 0.01, 145.18, 2}, {0x1000, 205, 0.3, 1.5, 2}}},
        {"winch time 1.6", winch, 100, 1.6, 0x1000, {{0, 204, 0.01, 145.18, 2}, {0x1000, 205, 0.3, 1.5, 2}}},
    };
    (void)winchMax;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MotorCtrl ctrl;
        // This 2 returns as the last figure of the expected entries, which shows that the report
        // takes the step kind from the control.
        ctrl.setTEnumSpindleAction(2);
        ctrl.setRSpeed(c.speed);
        ctrl.setRTransitionTime(c.transitionTime);
        const Checked checked = commonCheck(ctrl, c.tool, true, false, false);
        EXPECT_EQ(checked.result, c.result);
        EXPECT_EQ(checked.entries, c.entries);
        // Without reportOk only the findings are added; skipped rules add nothing.
        std::vector<Entry> findings;
        // Derives the second expectation from the first by dropping the rows with code 0: "speed
        // at the maximum" is left with an empty list, "speed above" with its 204 entry alone.
        for (const Entry& e : c.entries) {
            if (e.code != 0)
                findings.push_back(e);
        }
        EXPECT_EQ(commonCheck(ctrl, c.tool, false, false, false).entries, findings);
        EXPECT_EQ(commonCheck(ctrl, c.tool, true, true, true).entries, std::vector<Entry>());
    }
}

// For kind 6, the socket release, the winch tool allows only a tenth of its speed, so 1000 passes
// as the tool's maximum but not as the speed of this step.
TEST(MotorCtrl, TheSocketReleaseSpeedOfTheWinchToolGoesThroughTheRawUnits)
{
    LogLevelScope quiet(0);
    const ToolParameters winch = toolOf(Kind::Winch, 1000.0);
    MotorCtrl ctrl;
    ctrl.setTEnumSpindleAction(6);
    ctrl.setRSpeed(1000.0);
    // The tenth is taken on the raw value and cut to a whole number before the conversion back, so
    // the limit can differ slightly from a plain 1000 * 0.1 / 6.888, about 14.52. Going through
    // the tool's own conversions keeps the expectation in step with that truncation.
    const double max = winch.getOSKASpeed(static_cast<int32_t>(winch.getVELUSpeed(1000.0) * 0.1)) / 6.888;
    const Checked checked = commonCheck(ctrl, winch, false, false, true);
    EXPECT_EQ(checked.entries, (std::vector<Entry>{{0x800, 204, 0.01, std::round(max * 100) / 100, 6}}));
}

// A same-way tool needs direction 1 and the other one direction 0; the two remaining pairs give
// 0x2000. Speed and time are skipped in these calls, which shows that the skip flags do not reach
// the direction rule. Unlike the speed and time rules, it adds no code 0 entry for a correct
// direction, even with reportOk.
TEST(MotorCtrl, ATubeNutToolWantsTheDirectionOfItsMotorAndOutputWhateverReportOkSays)
{
    struct Case {
        bool sameWay;
        int32_t direction;
        bool finding;
    };
    const Case cases[] = {{true, 0, true}, {true, 1, false}, {false, 0, false}, {false, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sameWay) + " " + std::to_string(c.direction));
        const ToolParameters tool = tubeNutTool(toolOf(Kind::Cabled), c.sameWay);
        MotorCtrl ctrl;
        ctrl.setTEnumRotationDirection(c.direction);
        for (bool reportOk : {false, true}) {
            // The message is written at level 2 already. A capture opened anew in each pass keeps
            // the text of the previous pass out of the test for absence.
            LogLevelScope level(2);
            LogCapture log;
            const Checked checked = commonCheck(ctrl, tool, reportOk, true, true);
            EXPECT_EQ(checked.result, c.finding ? 0x2000 : 0);
            EXPECT_EQ(checked.entries,
                      (c.finding ? std::vector<Entry>{{0x2000, 207, -1, -1, -1}} : std::vector<Entry>()));
            EXPECT_EQ(log.contains("wrong direction setting with tubenut tool"), c.finding);
        }
    }
}

TEST(MotorCtrl, FindingsAreLoggedWithTheirBoundsAtTheirLevel)
{
    MotorCtrl ctrl;
    // Rounded to hundredths this becomes 0, and the message shows the rounded figure. The time of
    // 3.0 on the next line is above the warning bound of 2 but well below the error bound of 600,
    // so the control breaks one rule of each severity.
    ctrl.setRSpeed(0.004);
    ctrl.setRTransitionTime(3.0);
    {
        LogLevelScope level(3);
        LogCapture log;
        commonCheck(ctrl, toolOf(Kind::Cabled), false, false, false);
        EXPECT_TRUE(log.contains("Speed : 0 should be > 0.01")) << log.text();
        EXPECT_TRUE(log.contains("TransitionTime: 3 should be <= 2")) << log.text();
    }
    {
        // One level lower the speed error must still appear, so the absence of the time warning is
        // due to the level and not to a check that did not run.
        LogLevelScope level(2);
        LogCapture log;
        commonCheck(ctrl, toolOf(Kind::Cabled), false, false, false);
        EXPECT_TRUE(log.contains("Speed : 0 should be > 0.01"));
        EXPECT_FALSE(log.contains("TransitionTime")) << "a warning is not built below level 3";
    }
}

// Each row changes one parameter and names the id under which the outcome is expected; an empty
// list means that the check must stay silent about it. Codes 1, 2 and 8 are warnings, 0x100, 0x200
// and 0x1000 errors, and a value that breaks both ranges yields the error alone: a jog angle of
// 400 is outside 30 to 360 and gives 2, while 100000 is also beyond 99999 and gives just 0x200.
TEST(JogMotorCtrl, TheRulesOfTheJogAndSocketReleaseSteps)
{
    LogLevelScope quiet(0);
    typedef std::function<void(JogMotorCtrl&)> Setter;
    struct Case {
        const char* name;
        int32_t stepKind;
        ToolParameters tool;
        Setter set;
        int32_t parameterId;
        std::vector<Entry> entries;
    };
    const ToolParameters cabled = toolOf(Kind::Cabled, 1000.0, 50.0);
    const ToolParameters family6 = toolOf(Kind::Battery, 1000.0, 50.0);
    // Two separate routes lead to the smaller upper angle of 65535: the 16-bit flag on a cabled
    // tool and family 6 on a battery tool. An angle of 70000 is an error for both, though it is
    // below the 99999 of the plain cabled tool.
    ToolParameters sixteenBits = toolOf(Kind::Cabled, 1000.0, 50.0);
    sixteenBits.getItsToolCharacteristics().setIsLimitedTo16BitValues(true);
    ToolParameters battery6 = family6;
    battery6.getItsToolCharacteristics().setTToolFamily(6);
    const ToolParameters winch = toolOf(Kind::Winch, 1000.0, 50.0);
    // For a pulse tool the 20 given here replaces the tool's 50 as reference: the error maximum is
    // 20 and the warning maximum 0.2 x 20 = 4, so 4.001 warns.
    const ToolParameters pulse = pulseTool(toolOf(Kind::Cabled, 1000.0, 50.0), 20.0);
    // Having both properties shows which rule has the last word: 3.76 is under the pulse warning
    // bound of 4 but over the winch error bound of 3.75.
    const ToolParameters pulseWinch = pulseTool(toolOf(Kind::Winch, 1000.0, 50.0), 20.0);
    // These builders capture the value by copy, because the setter runs long after the builder has
    // returned. The Setter wrapper gives the different lambda types one type that a row can hold.
    auto angle = [](double v) { return Setter([v](JogMotorCtrl& m) { m.setRRotationAngle(v); }); };
    auto stop = [](double v) { return Setter([v](JogMotorCtrl& m) { m.setRStopTorque(v); }); };
    auto release = [](double v) { return Setter([v](JogMotorCtrl& m) { m.setRReleaseThreshold(v); }); };
    auto reps = [](uint32_t v) { return Setter([v](JogMotorCtrl& m) { m.setUiRepetitions(v); }); };
    auto time = [](double v) { return Setter([v](JogMotorCtrl& m) { m.setRTransitionTime(v); }); };
    auto repDelay = [](double v) { return Setter([v](JogMotorCtrl& m) { m.setRRepetitionDelay(v); }); };
    auto postDelay = [](double v) { return Setter([v](JogMotorCtrl& m) { m.setRPostJogDelay(v); }); };
    const Case cases[] = {
        {"jog angle 20", 3, cabled, angle(20), 201, {{2, 201, 30, 360, 3}}},
        {"jog angle 0.04", 3, cabled, angle(0.04), 201, {{0x200, 201, 0.1, 99999, 3}}},
        {"jog angle 400", 3, cabled, angle(400), 201, {{2, 201, 30, 360, 3}}},
        {"jog angle 100000", 3, cabled, angle(100000), 201, {{0x200, 201, 0.1, 99999, 3}}},
        {"jog angle family 6", 3, battery6, angle(70000), 201, {{0x200, 201, 0.1, 65535, 3}}},
        {"jog angle 16 bits", 3, sixteenBits, angle(70000), 201, {{0x200, 201, 0.1, 65535, 3}}},
        {"socket angle 6", 6, cabled, angle(6), 201, {{2, 201, 0, 5, 6}}},
        {"socket angle 61", 6, cabled, angle(61), 201, {{0x200, 201, 0, 60, 6}}},
        {"socket angle winch 61", 6, winch, angle(61), 201, {{2, 201, 0, 5, 6}}},
        {"socket angle winch 181", 6, winch, angle(181), 201, {{0x200, 201, 0, 180, 6}}},
        {"repetitions 0", 3, cabled, reps(0), 203, {{0x1000, 203, 1, 99, 3}}},
        {"repetitions 11", 3, cabled, reps(11), 203, {{8, 203, 1, 10, 3}}},
        {"repetitions 100", 3, cabled, reps(100), 203, {{0x1000, 203, 1, 99, 3}}},
        {"repetitions 10", 3, cabled, reps(10), 203, {}},
        {"repetition delay 1.001", 3, cabled, repDelay(1.001), 200, {{8, 200, 0.05, 1, 3}}},
        {"repetition delay 0.04", 3, cabled, repDelay(0.04), 200, {{0x1000, 200, 0.05, 99, 3}}},
        {"post-jog delay 0.6", 3, cabled, postDelay(0.6), 202, {{8, 202, 0, 0.5, 3}}},
        {"post-jog delay 99.1", 3, cabled, postDelay(99.1), 202, {{0x1000, 202, 0, 99, 3}}},
        {"jog time 0.6", 3, cabled, time(0.6), 205, {{8, 205, 0.05, 0.5, 3}}},
        {"socket time winch 0.2", 6, winch, time(0.2), 205, {{0x1000, 205, 0.3, 1.5, 6}}},
        // Stop torque: the plain maxima are min(limit 40, 50) and 0.2 x 50.
        {"stop torque plain warning", 3, cabled, stop(10.001), 218, {{1, 218, 0.1, 10, 3}}},
        {"stop torque plain error", 3, cabled, stop(40.001), 218, {{0x100, 218, 0.1, 40, 3}}},
        {"stop torque below", 6, cabled, stop(0.09), 218, {{0x100, 218, 0.1, 40, 6}}},
        {"stop torque pulse", 3, pulse, stop(4.001), 218, {{1, 218, 0.1, 4, 3}}},
        {"stop torque pulse error", 3, pulse, stop(20.001), 218, {{0x100, 218, 0.1, 20, 3}}},
        {"stop torque winch", 3, winch, stop(2.501), 218, {{1, 218, 0.1, 2.5, 3}}},
        {"stop torque winch error", 3, winch, stop(3.751), 218, {{0x100, 218, 0.1, 3.75, 3}}},
        // Both a pulse and a winch tool: the jog step ends with the pulse maxima, the socket release with the
        // winch ones.
        {"jog pulse and winch", 3, pulseWinch, stop(3.76), 218, {}},
        {"socket pulse and winch", 6, pulseWinch, stop(3.76), 218, {{0x100, 218, 0.1, 3.75, 6}}},
        {"release threshold error", 6, cabled, release(40.001), 220, {{0x100, 220, 0, 40, 6}}},
        {"release threshold below", 6, cabled, release(-0.001), 220, {{0x100, 220, 0, 40, 6}}},
        {"release threshold warning", 6, cabled, release(10.001), 220, {{1, 220, 0, 10, 6}}},
        {"release threshold pulse", 6, pulse, release(4.001), 220, {{1, 220, 0, 4, 6}}},
        {"release threshold pulse error", 6, pulse, release(20.001), 220, {{0x100, 220, 0, 20, 6}}},
        // The steps on NOK get none of the jog rules.
        {"loosening on NOK", 5, cabled, angle(100000), 201, {}},
        {"vibration on NOK", 7, cabled, reps(0), 203, {}},
        {"jog rules do not run for the release threshold", 3, cabled, release(100), 220, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JogMotorCtrl ctrl;
        ctrl.setTEnumSpindleAction(c.stepKind);
        // A stop torque of 1 is within the limits of all these tools, the tightest being 0.1 to
        // 2.5. It has to be set before the row's own setter runs, or it would overwrite the stop
        // torque that some rows are about.
        ctrl.setRStopTorque(1.0);
        c.set(ctrl);
        const Checked checked = jogCheck(ctrl, c.tool, 40.0, c.parameterId);
        EXPECT_EQ(checked.entries, c.entries);
        // The result may also hold codes of other parameters, so only the expected bits are looked
        // for. A row without entries asserts nothing about the result.
        for (const Entry& e : c.entries)
            EXPECT_EQ(checked.result & e.code, e.code);
    }
}

TEST(JogMotorCtrl, TheCommonCheckRunsWithTheSpeedAndWithoutTheTransitionTime)
{
    LogLevelScope quiet(0);
    for (int32_t kind : {3, 5, 6, 7}) {
        SCOPED_TRACE(kind);
        JogMotorCtrl ctrl;
        ctrl.setTEnumSpindleAction(kind);
        ctrl.setRStopTorque(1.0);
        // Twice the tool's maximum of 1000, so the shared speed rule must report 0x800 for each of
        // the kinds, including 5 and 7, which get no jog rules.
        ctrl.setRSpeed(2000.0);
        // Within range for its kind, 0 to 5 for the socket release and 30 to 360 for the jog, to
        // keep an angle code out of the exact comparison of the result.
        ctrl.setRRotationAngle(kind == 6 ? 3.0 : 30.0);
        ctrl.setRTransitionTime(2.5); // the common bound, never tested here; jog and socket rules give 0x1000
        CheckReport report;
        int32_t result = 0x10;
        ctrl.check(toolOf(Kind::Cabled), spindleWith(40.0), result, report, true);
        EXPECT_EQ(entriesOf(report, 204), (std::vector<Entry>{{0x800, 204, 0.01, 1000, kind}}));
        const bool jogRules = kind == 3 || kind == 6;
        EXPECT_EQ(entriesOf(report, 205).size(), jogRules ? 1u : 0u);
        // The exact value is the 0x10 present on entry plus the findings: 0x818 for kinds 3 and 6,
        // 0x810 for 5 and 7. The single 205 entry of kinds 3 and 6 shows that the time is judged
        // once, not a second time by the common check.
        EXPECT_EQ(result, 0x10 | 0x800 | (jogRules ? 8 : 0));
        // As reportOk is on, a common time rule that ran would leave an entry whatever the value;
        // the speed entry standing alone proves that it was skipped.
        if (!jogRules) {
            EXPECT_EQ(entriesOf(report).size(), 1u);
        }
    }
}

// The default stop torque is 0.05 of the reference torque: 2.5 for 50, and 1.0 for the pulse tool
// with its 20. The default direction agrees with the tube nut rule tested above, 1 for a same-way
// tool and 0 for the other, so a control fresh from its defaults does not raise 0x2000.
TEST(MotorCtrl, DefaultsFromEachKindOfTool)
{
    struct Case {
        const char* name;
        ToolParameters tool;
        double speed;
        double transitionTime;
        int32_t direction;
        double stopTorque; // jog form; -1: 0.05 x the tool's maximum torque (an accessory changes it)
    };
    const Case cases[] = {
        {"cabled", toolOf(Kind::Cabled, 1000, 50), 100, 0.4, 0, 2.5},
        {"winch", toolOf(Kind::Winch, 1000, 50), 100, 0.3, 0, 2.5},
        {"family 7", toolOf(Kind::Wifi, 1000, 50), 1000, 0.4, 0, 2.5},
        {"tube nut, same way", tubeNutTool(toolOf(Kind::Cabled, 1000, 50), true), 100, 0.4, 1, -1},
        {"tube nut, not the same way", tubeNutTool(toolOf(Kind::Cabled, 1000, 50), false), 100, 0.4, 0, -1},
        {"pulse", pulseTool(toolOf(Kind::Cabled, 1000, 50), 20), 100, 0.4, 0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MotorCtrl ctrl;
        // These values start away from the defaults to make the reset visible: the external stop
        // must go from 3 to 0 and its result from 2 to 1, whereas the step kind must keep its 4.
        ctrl.setTEnumSpindleAction(4);
        ctrl.setTEnumExternalStop(3);
        ctrl.setTEnumExternalStopResult(2);
        ctrl.setDefault(c.tool, false);
        EXPECT_DOUBLE_EQ(ctrl.getRSpeed(), c.speed);
        EXPECT_DOUBLE_EQ(ctrl.getRTransitionTime(), c.transitionTime);
        EXPECT_EQ(ctrl.getTEnumRotationDirection(), c.direction);
        EXPECT_EQ(ctrl.getTEnumExternalStop(), 0);
        EXPECT_EQ(ctrl.getTEnumExternalStopResult(), 1);
        EXPECT_EQ(ctrl.getTEnumSpindleAction(), 4);

        // The last argument of the jog form chooses between two default angles: 30 is the lower
        // end of the jog's warning range, 5 the upper end of the socket release's.
        for (bool jogAngle : {true, false}) {
            JogMotorCtrl jog;
            // Values other than the defaults, so that the expectations on these fields fail if
            // setDefault leaves them alone.
            jog.setUiRepetitions(7);
            jog.setRReleaseThreshold(3);
            jog.setRPostJogDelay(2);
            jog.setDefault(c.tool, false, jogAngle);
            EXPECT_DOUBLE_EQ(jog.getRRotationAngle(), jogAngle ? 30.0 : 5.0);
            EXPECT_DOUBLE_EQ(jog.getRStopTorque(),
                             c.stopTorque < 0 ? 0.05 * c.tool.getToolMaximumTorque() : c.stopTorque);
            EXPECT_EQ(jog.getUiRepetitions(), 1u);
            EXPECT_DOUBLE_EQ(jog.getRReleaseThreshold(), 0.0);
            EXPECT_DOUBLE_EQ(jog.getRPostJogDelay(), 0.0);
            EXPECT_DOUBLE_EQ(jog.getRRepetitionDelay(), 0.1);
            EXPECT_DOUBLE_EQ(jog.getRSpeed(), c.speed);
        }
    }
}

TEST(MotorCtrl, ComparisonCopyAndStoredForm)
{
    registerPackages();
    MotorCtrl plain, otherKind;
    otherKind.setTEnumSpindleAction(2);
    EXPECT_FALSE(plain.isIdentical(&otherKind)) << "the step kind is compared for the plain motor control";
    EXPECT_FALSE(plain.isIdentical(nullptr));
    EXPECT_TRUE(plain.isIdentical(&plain));
    JogMotorCtrl jog;
    // Tested in both orders, because a comparison that looked at the class from one side only
    // could accept a jog control for the common values it shares with a plain one.
    EXPECT_FALSE(plain.isIdentical(&jog));
    EXPECT_FALSE(jog.isIdentical(&plain));

    // The jog and tightening comparisons see the common values as well as their own (a changed speed is a
    // changed program), but not the step kind, which a read step takes from its constructor.
    JogMotorCtrl fasterJog;
    fasterJog.setRSpeed(51.0);
    EXPECT_TRUE(jog != fasterJog);
    JogMotorCtrl otherJog;
    otherJog.setTEnumSpindleAction(6);
    EXPECT_TRUE(jog == otherJog);
    // Once a jog value differs the two are unequal, so the equality just above came from ignoring
    // the kind and not from comparing too little.
    otherJog.setUiRepetitions(2);
    EXPECT_TRUE(jog != otherJog);
    TighteningMotorCtrl tightening, reversed;
    reversed.setTEnumRotationDirection(1);
    EXPECT_TRUE(tightening != reversed);
    EXPECT_FALSE(tightening.isIdentical(&jog));

    // The copy carries the step kind; a stored form does not.
    JogMotorCtrl source;
    source.setTEnumSpindleAction(3);
    source.setRStopTorque(7.5);
    JogMotorCtrl copy(source);
    EXPECT_EQ(copy.getTEnumSpindleAction(), 3);
    EXPECT_TRUE(copy == source);
    // Its kind is -1 from the default constructor and must still be -1 after the read, while the
    // 7.5 arrives from the text.
    JogMotorCtrl read;
    ASSERT_TRUE(readMarkup(markupOf(source), read));
    EXPECT_EQ(read.getTEnumSpindleAction(), -1);
    EXPECT_DOUBLE_EQ(read.getRStopTorque(), 7.5);

    // An attribute absent from the stored form keeps its value.
    std::string text = markupOf(MotorCtrl());
    // The search text includes the line break, so that the whole line is removed. If it were not
    // found, erase would be called with npos and throw, hence the assertion.
    const std::size_t at = text.find("tEnumExternalStopResult : 1\n");
    ASSERT_NE(at, std::string::npos);
    text.erase(at, std::string("tEnumExternalStopResult : 1\n").size());
    MotorCtrl fromShort;
    // With 2 in place beforehand, the 1 found after the read can come only from a reset to the
    // default, as the text no longer holds the attribute.
    fromShort.setTEnumExternalStopResult(2);
    ASSERT_TRUE(readMarkup(text, fromShort));
    EXPECT_EQ(fromShort.getTEnumExternalStopResult(), 1) << "reset before reading";
}

} // namespace motorctrltest
