/*
 * Checks which limits TighteningMotorCtrl puts on its speeds, downshift torque and transition time
 * for different kinds of tool, and what its defaults, copy and assignment do. In the limit tables,
 * values() packs the inputs of a row into a function; runCases() applies it to a new control,
 * calls check() and compares the report entries of one parameter, the result bits and the log. An
 * entry lists the code, the parameter, the lower and upper limit and a last number. Winch tools
 * also need a strategy linked before check(), because its torque decides which speed range holds.
 */
#include "PsetTestSupport.h"

#include "conditions/ControlAngle.h"
#include "conditions/ControlTorque.h"
#include "pset/TighteningMotorCtrl.h"
#include "pset/TighteningStrategy.h"

#include <functional>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace tighteningmotorctrltest {

using namespace psettest;

namespace {

// Keeps the inputs of a row until runCases() has a control to apply them to, so a table needs no
// control of its own.
typedef std::function<void(TighteningMotorCtrl&)> Setter;

// The control changes only when the returned function is called. Rows about speeds can leave the
// last two arguments out: the downshift torque is then 1 and the target 20.
Setter values(int32_t mode, double rundown, double downshift, double finalSpeed, double downshiftTorque = 1.0,
              double target = 20.0)
{
    // Captured by value, because the parameters of values() are gone by the time runCases() calls
    // the function.
    return [=](TighteningMotorCtrl& m) {
        m.setTEnumSpeedControl(mode);
        m.setRRundownSpeed(rundown);
        m.setRDownshiftSpeed(downshift);
        m.setRFinalSpeed(finalSpeed);
        m.setRDownshiftTorque(downshiftTorque);
        m.setRTargetTorque(target);
    };
}

// One row of a limit table. An empty entries list means that nothing was reported for parameterId;
// it says nothing about other parameters.
struct Case {
    const char* name;
    Setter set;
    int32_t parameterId;
    std::vector<Entry> entries;
    // Has a default so that rows which test only the limits need not name a log text.
    const char* logged = "";
};

// A tightening strategy whose torque control has that target torque.
TighteningStrategy strategyWith(double target)
{
    // The control is handed over as a raw pointer, and neither this function nor its callers
    // delete it.
    TighteningStrategy strategy(0);
    auto* control = new ControlTorque();
    control->setRTargetTorque(target);
    strategy.setItsStopCondition(control);
    return strategy;
}

// Runs each row against the same tool and spindle limits. The strategy stays owned by the caller
// and must live until the call returns; the generic rules are run with nullptr. removeLimit takes
// part in the upper torque limit E: with a tool torque of 50, 40 gives E = 40 and 30 gives E = 30.
void runCases(const std::vector<Case>& cases, const ToolParameters& tool, TighteningStrategy* strategy,
              double removeLimit = 40.0, double pulseThreshold = 0.0)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new control for each row, so no value of an earlier row can influence a later one.
        TighteningMotorCtrl ctrl;
        // The generic rules hand this 9 back as the last number of their entries; the winch rules
        // report 0 there in spite of it.
        ctrl.setTEnumSpindleAction(9);
        ctrl.setItsTighteningStrategy(strategy);
        c.set(ctrl);
        CheckReport report;
        int32_t result = 0;
        LogLevelScope level(3);
        // Has to exist before check() is called, or the messages of the call would not be
        // recorded.
        LogCapture log;
        CycleParameterPerSpindle spindle = spindleWith(removeLimit);
        spindle.getItsMeasurementControl().setRPulseThreshold(pulseThreshold);
        ctrl.check(tool, spindle, result, report, false);
        // Only entries of the row's own parameter are compared. A mode 2 speed row, for example,
        // keeps the downshift torque 1, which the row "torque 1" shows to earn a warning for 214;
        // the speed row does not see it.
        EXPECT_EQ(entriesOf(report, c.parameterId), c.entries);
        // Tests only the expected bits, since other parameters of the same row may set further
        // ones.
        for (const Entry& e : c.entries)
            EXPECT_EQ(result & e.code, e.code);
        EXPECT_TRUE(log.contains(c.logged)) << log.text();
    }
}

} // namespace

// Mode 1 adds the downshift to the rundown, and mode 2 adds the final speed. A rundown of 0 gives
// code 4 in mode 0 but 0x800 in modes 1 and 3.
TEST(TighteningMotorCtrl, GenericRulesOfEachSpeedControlMode)
{
    const ToolParameters tool = toolOf(Kind::Cabled, 1000.0, 50.0);
    // The reported range belongs to the limit that failed. With mode 1 and a rundown of 500, a
    // downshift of 450 reports 30 to 400 (400 is 0.8 * 500), 20 reports 30 to 1000, and 1001
    // reports 0.01 to 1000. The torque 10.0000001 passes against a limit of 10, so the comparison
    // has a small tolerance.
    const std::vector<Case> cases = {
        {"mode 0 rundown 150",
         values(0, 150, 0, 0),
         216,
         {{4, 216, 200, 1000, 9}},
         "RundownSpeed : 150 should be >= 200"},
        {"mode 0 rundown 0", values(0, 0, 0, 0), 216, {{4, 216, 0.01, 1000, 9}}, "RundownSpeed : 0 should be >= 0.01"},
        {"mode 0 rundown 1000", values(0, 1000, 0, 0), 216, {}},
        {"mode 0 rundown 1000.01",
         values(0, 1000.01, 0, 0),
         216,
         {{0x800, 216, 0.01, 1000, 9}},
         "RundownSpeed : 1000.01 should be <= 1000"},
        {"mode 0 tests no downshift", values(0, 500, 5000, 5000, 500), 213, {}},
        {"mode 1 rundown below the downshift", values(1, 250, 300, 0), 216, {{4, 216, 300, 1000, 9}}},
        {"mode 1 rundown 0", values(1, 0, 30, 0), 216, {{0x800, 216, 0.01, 1000, 9}}},
        {"mode 1 downshift 300", values(1, 500, 300, 0), 213, {}},
        {"mode 1 downshift 450", values(1, 500, 450, 0), 213, {{4, 213, 30, 400, 9}}},
        {"mode 1 downshift 20", values(1, 500, 20, 0), 213, {{4, 213, 30, 1000, 9}}},
        {"mode 1 downshift 1001", values(1, 500, 1001, 0), 213, {{0x800, 213, 0.01, 1000, 9}}},
        {"mode 1 tests no final speed", values(1, 500, 100, 5000), 215, {}},
        {"mode 2 downshift above the rundown", values(2, 250, 260, 10), 213, {{4, 213, 30, 250, 9}}},
        {"mode 2 downshift below the final", values(2, 500, 45, 50), 213, {{4, 213, 50, 400, 9}}},
        {"mode 2 final above the downshift", values(2, 500, 30, 40), 215, {{4, 215, 0.01, 30, 9}}},
        {"mode 2 final 0", values(2, 500, 100, 0), 215, {{0x800, 215, 0.01, 1000, 9}}},
        {"mode 2 final 50", values(2, 500, 100, 50), 215, {}},
        {"mode 3 rundown above",
         values(3, 1001, 0, 0),
         216,
         {{0x800, 216, 0.01, 1000, 9}},
         "Speed : 1001 should be <= 1000"},
        {"mode 3 rundown 0",
         values(3, 0, 0, 0),
         216,
         {{0x800, 216, 0.01, 1000, 9}},
         "RundownSpeed : 0 should be >= 0.01"},
        {"mode 3 rundown 10", values(3, 10, 0, 0), 216, {}},
        {"mode 4 tests nothing", values(4, 5000, 5000, 5000, 500), 216, {}},
        // Downshift torque, target 20: warnings within 2 to 10, errors outside 0 to E = min(limit 40, 50).
        {"torque 11", values(1, 500, 100, 0, 11), 214, {{1, 214, 2, 10, 9}}, "DownshiftTorque : 11 should be <= 10"},
        {"torque 1", values(2, 500, 100, 50, 1), 214, {{1, 214, 2, 10, 9}}, "DownshiftTorque : 1 should be >= 2"},
        {"torque 10.0000001", values(1, 500, 100, 0, 10.0000001), 214, {}},
        {"torque 40.001", values(1, 500, 100, 0, 40.001), 214, {{0x100, 214, 0, 40, 9}}},
        {"torque below 0", values(1, 500, 100, 0, -0.001), 214, {{0x100, 214, 0, 40, 9}}},
    };
    // No strategy is linked: for a cabled tool the limits come from the control, the tool and the
    // spindle alone.
    runCases(cases, tool, nullptr);
    // E is now min(30, 50) = 30, so 30.001 is an error; under the limit of 40 it would be below E.
    runCases({{"torque limit below the tool's", values(1, 500, 100, 0, 30.001), 214, {{0x100, 214, 0, 30, 9}}}}, tool,
             nullptr, 30.0);
    // A pulse tool bounds the warnings by its continuous torque, then by the pulse threshold of the spindle's
    // measurement block.
    runCases({{"pulse torque 8.001", values(1, 500, 100, 0, 8.001), 214, {{1, 214, 2, 8, 9}}},
              {"pulse torque 1.5", values(1, 500, 100, 0, 1.5, 16), 214, {{1, 214, 1.6, 8, 9}}}},
             pulseTool(tool, 8.0), nullptr, 40.0, 100.0);
    // The threshold 6 is below the continuous torque 8, so the upper warning limit is min(10, 8,
    // 6) = 6, and 6 itself passes. The lower limit follows the target torque: 2 for 20, 1.6 for
    // 16.
    runCases({{"pulse threshold 6", values(1, 500, 100, 0, 6.001), 214, {{1, 214, 2, 6, 9}}},
              {"pulse threshold 6, torque 1.5", values(1, 500, 100, 0, 1.5, 16), 214, {{1, 214, 1.6, 6, 9}}},
              {"pulse threshold 6, torque 6", values(1, 500, 100, 0, 6), 214, {}}},
             pulseTool(tool, 8.0), nullptr, 40.0, 6.0);
}

// Follows one control through both stages of check(): first the speed rules of its mode, then the
// common rules.
TEST(TighteningMotorCtrl, GenericRulesEndWithTheCommonCheckWithoutItsSpeedRule)
{
    LogLevelScope quiet(0);
    TighteningMotorCtrl ctrl;
    ctrl.setTEnumSpindleAction(0);
    values(3, 500, 0, 0)(ctrl);
    // Far above the maximum of 1000, yet no entry is expected for it below; an entry here would
    // mean that the common speed rule had run as well.
    ctrl.setRSpeed(100000.0);
    ctrl.setRTransitionTime(700.0);
    CheckReport report;
    // A bit set beforehand must survive, because check() adds its codes to the caller's result.
    int32_t result = 0x40;
    ctrl.check(toolOf(Kind::Cabled), spindleWith(40), result, report, true);
    // The order counts: the speed entry comes before that of the common check. The rundown of 500
    // passes and is listed with code 0, whereas runCases(), which passes false as last argument,
    // sees no entry for a passing value.
    EXPECT_EQ(entriesOf(report), (std::vector<Entry>{{0, 216, 0.01, 1000, 0}, {0x1000, 205, 0.05, 600, 0}}));
    EXPECT_EQ(result, 0x40 | 0x1000);
}

// The values are out of range on purpose, the transition time too, so a single rule that still ran
// would show up in the result or the report.
TEST(TighteningMotorCtrl, ADigitalWrenchGetsNoRuleAtAll)
{
    TighteningMotorCtrl ctrl;
    values(1, -5, 100000, -5, -5)(ctrl);
    ctrl.setRTransitionTime(-1);
    CheckReport report;
    int32_t result = 0x20;
    ctrl.check(toolOf(Kind::Wrench), spindleWith(40), result, report, true);
    EXPECT_EQ(result, 0x20);
    EXPECT_TRUE(entriesOf(report).empty());
}

// The strategy's torque is compared with T = 3.75. Up to T the fast range from H = 600 to 1000 is
// wanted; above T the speed may not exceed F = 145.18.
TEST(TighteningMotorCtrl, WinchToolRulesAgainstTheRundownMaximumTorque)
{
    // Maximum speed 1000: final maximum F = 145.18, H = 600; maximum torque 50: T = 3.75.
    const ToolParameters tool = toolOf(Kind::Winch, 1000.0, 50.0);
    // 3 is below T and 10 is above it, so the same rundown of 300 fails against different limits
    // in the two tables.
    TighteningStrategy low = strategyWith(3.0);
    TighteningStrategy high = strategyWith(10.0);
    // In mode 1 the downshift torque decides about the rundown, not the strategy's target of 3:
    // with 5, above T, a rundown of 700 is refused against 145.18, and with 3 it passes.
    runCases(
        {{"cannot be",
          values(3, 300, 0, 0),
          216,
          {{0x800, 216, 600, 1000, 0}},
          "rRundownSpeed cannot be [145.18 ; 600]"},
         {"should be", values(3, 100, 0, 0), 216, {{4, 216, 600, 1000, 0}}, "rRundownSpeed should be [600 ; 1000]"},
         {"passes", values(3, 700, 0, 0), 216, {}},
         {"mode 1 downshift torque above T",
          values(1, 100, 80, 0, 5),
          214,
          {{1, 214, 0, 3.75, 0}},
          "rDownshiftTorque should be [0 ; 3.75]"},
         {"mode 1 rundown after a high downshift torque", values(1, 100, 80, 0, 5), 216, {}},
         {"mode 1 rundown too fast after a high downshift torque",
          values(1, 700, 80, 0, 5),
          216,
          {{0x800, 216, 0.01, 145.18, 0}}},
         {"mode 1 rundown with a low downshift torque", values(1, 700, 80, 0, 3), 216, {}},
         {"mode 1 rundown below the downshift", values(1, 650, 700, 0, 3), 216, {{4, 216, 700, 1000, 0}}},
         {"mode 1 downshift", values(1, 700, 100, 0, 3), 213, {{4, 213, 600, 700, 0}}},
         {"downshift torque beyond E",
          values(1, 700, 100, 0, 40.001),
          214,
          {{0x100, 214, 0, 40, 0}},
          "rDownshiftTorque must be [0 ; 40]"},
         {"mode 2 downshift torque below W", values(2, 700, 650, 620, 1.9, 20), 214, {{1, 214, 2, 3.75, 0}}},
         {"mode 2 final speed", values(2, 700, 650, 620, 2, 20), 215, {}},
         {"mode 2 final speed above the downshift", values(2, 700, 610, 620, 2, 20), 215, {{4, 215, 600, 610, 0}}}},
        tool, &low);
    // A rundown of 1200 breaks both the tool maximum and F, and each gives an entry of its own. In
    // mode 1 the downshift has a lower bound than the rundown, 116 instead of 145.18.
    runCases({{"greater than",
               values(3, 300, 0, 0),
               216,
               {{0x800, 216, 0.01, 145.18, 0}},
               "rRundownSpeed cannot be greater than 145.18"},
              {"passes", values(3, 100, 0, 0), 216, {}},
              {"must be and greater than",
               values(3, 1200, 0, 0),
               216,
               {{0x800, 216, 0.01, 1000, 0}, {0x800, 216, 0.01, 145.18, 0}},
               "rRundownSpeed must be [0.01 ; 1000]"},
              {"mode 1 downshift above its high bound",
               values(1, 200, 120, 0, 3),
               213,
               {{4, 213, 0.01, 116, 0}},
               "rDownshiftSpeed should be [0.01 ; 116]"},
              {"mode 2 final", values(2, 140, 120, 130, 2, 20), 215, {{4, 215, 0.01, 120, 0}}}},
             tool, &high);
    // The abort torque counts as well, through the strategy's lookup (an angle control serves it).
    TighteningStrategy angle(0);
    // No target torque is set here, so the abort torque of 10 is what lies above T and brings in
    // the limit of 145.18.
    angle.setItsStopCondition(new ControlAngle());
    angle.getItsStopCondition()->setRAbortTorque(10.0);
    runCases({{"abort torque above T", values(3, 300, 0, 0), 216, {{0x800, 216, 0.01, 145.18, 0}}}}, tool, &angle);
}

// Without a strategy there is no torque to compare with T, so check() ends with 0x2000 before any
// limit is tested.
TEST(TighteningMotorCtrl, WinchToolWithoutLinkedStrategyIsABadToolParameter)
{
    LogLevelScope level(2);
    LogCapture log;
    TighteningMotorCtrl ctrl;
    // Out of range for a winch, as the second half shows; that the first report stays empty proves
    // that the common check was not reached.
    ctrl.setRTransitionTime(100.0);
    CheckReport report;
    int32_t result = 1;
    ctrl.check(toolOf(Kind::Winch), spindleWith(40), result, report, true);
    // The bit set by the caller is kept here too.
    EXPECT_EQ(result, 1 | 0x2000);
    EXPECT_TRUE(entriesOf(report).empty());
    EXPECT_TRUE(log.contains("|checkMotorControlCompatibilityForZARKO|Bad tool parameter")) << log.text();

    // Mode 0: only the common check runs.
    TighteningStrategy strategy = strategyWith(3.0);
    ctrl.setItsTighteningStrategy(&strategy);
    ctrl.setTEnumSpeedControl(0);
    CheckReport second;
    result = 0;
    ctrl.check(toolOf(Kind::Winch), spindleWith(40), result, second, true);
    // The transition time of 100 is still set and is now reported, with the winch range of 0.3 to
    // 1.5. The -1 appears because this test sets no spindle action.
    EXPECT_EQ(entriesOf(second), (std::vector<Entry>{{0x1000, 205, 0.3, 1.5, -1}}));
}

// Sets the fields to other values first, then checks which of them setDefault() replaces and which
// it leaves alone.
TEST(TighteningMotorCtrl, DefaultsFromEachKindOfTool)
{
    // Hides the file's own Case inside this test; here a row holds a tool and the values expected
    // from it.
    struct Case {
        const char* name;
        ToolParameters tool;
        double rundown, downshift, downshiftTorque, transitionTime;
    };
    // The winch defaults agree with the winch rules above: 116 is the high bound of the downshift,
    // 3.75 is T, and 0.3 is the shortest transition time.
    const Case cases[] = {
        {"cabled", toolOf(Kind::Cabled, 1000, 50), 200, 100, 2.5, 0.4},
        {"winch", toolOf(Kind::Winch, 1000, 50), 1000, 116, 3.75, 0.3},
        {"family 7", toolOf(Kind::Wifi, 1000, 50), 1000, 1000, 2.5, 0.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TighteningMotorCtrl ctrl;
        // Mode 3 and speeds of 1 differ from every expected default, so a field that setDefault()
        // skipped would be noticed.
        values(3, 1, 1, 1, 1, 12.5)(ctrl);
        ctrl.setBHoldDownshiftTorque(true);
        ctrl.setUiNbTurns(3);
        TighteningStrategy strategy;
        ctrl.setItsTighteningStrategy(&strategy);
        ctrl.setDefault(c.tool, false);
        EXPECT_EQ(ctrl.getTEnumSpeedControl(), 1);
        EXPECT_FALSE(ctrl.getBHoldDownshiftTorque());
        EXPECT_TRUE(ctrl.getBAccelerationRampUpEnabled());
        EXPECT_DOUBLE_EQ(ctrl.getRRundownSpeed(), c.rundown);
        EXPECT_DOUBLE_EQ(ctrl.getRDownshiftSpeed(), c.downshift);
        EXPECT_DOUBLE_EQ(ctrl.getRDownshiftTorque(), c.downshiftTorque);
        EXPECT_DOUBLE_EQ(ctrl.getRFinalSpeed(), 50);
        EXPECT_DOUBLE_EQ(ctrl.getRStartUpSpeed(), 1000);
        EXPECT_EQ(ctrl.getUiNbTurns(), 50u);
        EXPECT_EQ(ctrl.getUiRundownNbTurns(), 0u);
        EXPECT_EQ(ctrl.getUiStartUpNbTurns(), 50u);
        EXPECT_DOUBLE_EQ(ctrl.getRTransitionTime(), c.transitionTime);
        EXPECT_DOUBLE_EQ(ctrl.getRTargetTorque(), 12.5) << "kept";
        EXPECT_EQ(ctrl.getItsTighteningStrategy(), &strategy) << "kept";
    }
}

// The link to the strategy belongs to the place of a control and not to its values, so neither
// copying nor assigning carries it over.
TEST(TighteningMotorCtrl, ACopyHasNoLinksAndAnAssignmentKeepsThem)
{
    TighteningStrategy strategy;
    TighteningMotorCtrl source;
    source.setItsTighteningStrategy(&strategy);
    source.setRRundownSpeed(321);
    source.setTEnumSpindleAction(0);
    TighteningMotorCtrl copy(source);
    EXPECT_EQ(copy.getItsTighteningStrategy(), nullptr);
    EXPECT_EQ(copy.getTEnumSpindleAction(), 0);
    // Equal although only the source has a link, so the comparison leaves the link out.
    EXPECT_TRUE(copy == source);
    TighteningStrategy own;
    TighteningMotorCtrl target;
    target.setItsTighteningStrategy(&own);
    target = source;
    // The assignment takes over the values but must not redirect the target to the strategy of the
    // source.
    EXPECT_EQ(target.getItsTighteningStrategy(), &own);
    EXPECT_DOUBLE_EQ(target.getRRundownSpeed(), 321);
    target.setUiStartUpNbTurns(7);
    EXPECT_TRUE(target != source);
}

} // namespace tighteningmotorctrltest
