/*
 * Checks the rules of ControlSelfTap under the standard strategy, the advanced one and none, by
 * comparing entries, flags and log lines with expected values. The helper builds a control,
 * attaches the strategy, applies the case's change, runs the check against a tool of maximum
 * torque 10 and returns the whole report. No passing values are filled in first, because a newly
 * built control already passes. The last test covers the defaults, the copy and the comparison of
 * controls.
 */
#include "ConditionsTestSupport.h"

#include "conditions/CheckReport.h"
#include "conditions/ControlSelfTap.h"
#include "conditions/MonitoringTime.h"
#include "pset/SelfTapAdvancedStrategy.h"
#include "pset/SelfTapStandardStrategy.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace selftapchecktest {

using namespace conditionstest;

namespace {

constexpr int32_t kStandard = 3;
constexpr int32_t kAdvanced = 4;
constexpr int32_t kNone = -1;

struct Checked {
    std::vector<Entry> entries;
    int32_t flags = 0;
};

// A self-tap control under the strategy of that kind (or none), set by change, checked against a tool of
// maximum torque 10.
Checked check(int32_t strategyKind, const std::function<void(ControlSelfTap&)>& change, bool reportOk = false,
              MonitoringCondition* listed = nullptr)
{
    // Stays null for kNone, in which case nothing is attached and the unique_ptr below keeps the
    // control.
    std::unique_ptr<Strategy> strategy;
    if (strategyKind == kStandard)
        strategy = std::make_unique<SelfTapStandardStrategy>();
    else if (strategyKind == kAdvanced)
        strategy = std::make_unique<SelfTapAdvancedStrategy>();
    auto owned = std::make_unique<ControlSelfTap>();
    ControlSelfTap& sc = *owned;
    if (strategy) {
        sc.setItsStrategy(strategy.get());
        // After this the unique_ptr no longer deletes the control, which the strategy now holds;
        // the reference sc remains valid for the rest of the function.
        owned.release();
    }
    // Applied to the control as constructed, so a case that sets only a minimum is compared with a
    // maximum nobody has set.
    change(sc);
    sc.addItsAdditionalMonitoringCondition(listed);
    CheckReport report;
    Checked out;
    sc.check(toolWith(10.0), spindleWith(50.0), out.flags, report, reportOk);
    out.entries = entriesOf(report);
    return out;
}

} // namespace

// The strategy decides which rules run: the standard threshold only under standard, the target
// only under advanced, and the window rules in all three settings. In these entries both limits
// are -1, and the fifth value tells apart two rules that report the same parameter.
TEST(SelfTapCheck, EveryRuleThatHoldsGivesAnEntry)
{
    struct Case {
        const char* what;
        int32_t strategy;
        std::function<void(ControlSelfTap&)> change;
        std::vector<Entry> expected;
        int32_t flags;
    };
    const auto nothing = [](ControlSelfTap&) {};
    // Torques are rounded before they are compared: 10.0004 counts as 10 and passes, 10.001 does
    // not. The abort torque is measured against 1.1 x 10 = 11.
    const Case cases[] = {
        {"a new control, standard", kStandard, nothing, {}, 0},
        {"a new control, advanced", kAdvanced, nothing, {}, 0},
        {"standard: a threshold at the tool's maximum",
         kStandard,
         [](ControlSelfTap& s) { s.setRSelfTapThreshold(10.0); },
         {},
         0},
        {"standard: a threshold rounding to the maximum",
         kStandard,
         [](ControlSelfTap& s) { s.setRSelfTapThreshold(10.0004); },
         {},
         0},
        {"standard: a threshold above",
         kStandard,
         [](ControlSelfTap& s) { s.setRSelfTapThreshold(10.001); },
         {{0x100, 419, -1.0, -1.0, 0}},
         0x100},
        {"standard: an abort torque at 1.1 x T", kStandard, [](ControlSelfTap& s) { s.setRAbortTorque(11.0); }, {}, 0},
        {"standard: an abort torque above",
         kStandard,
         [](ControlSelfTap& s) { s.setRAbortTorque(11.001); },
         {{0x100, 401, -1.0, -1.0, 0}},
         0x100},
        {"standard: a start angle past the end",
         kStandard,
         [](ControlSelfTap& s) {
             // Only the start angle is reported, with the warning code 0x2; the end angle gets no
             // entry of its own.
             s.setRStartAngle(90.0);
             s.setREndAngle(80.0);
         },
         {{0x2, 420, -1.0, -1.0, 10}},
         0x2},
        {"standard: the window rules still run",
         kStandard,
         [](ControlSelfTap& s) { s.setRMinSelfTapAngle2(50.0); },
         {{0x2, 532, -1.0, -1.0, 12}},
         0x2},
        {"standard: the advanced target is not tested",
         kStandard,
         [](ControlSelfTap& s) { s.setRTargetTorque(50.0); },
         {},
         0},
        {"advanced: a target torque above T",
         kAdvanced,
         [](ControlSelfTap& s) { s.setRTargetTorque(12.0); },
         {{0x100, 414, -1.0, -1.0, 0}},
         0x100},
        {"advanced: the standard threshold is not tested",
         kAdvanced,
         [](ControlSelfTap& s) { s.setRSelfTapThreshold(50.0); },
         {},
         0},
        {"advanced: a first window above the tool and upside down",
         kAdvanced,
         [](ControlSelfTap& s) {
             // Rules do not stop one another. The minimum of 12 is above the maximum of 11, giving
             // 529 with 8, and above T = 10, giving 529 with 0; the maximum of 11 is also above T
             // and gives 525.
             s.setRMinSelfTap1(12.0);
             s.setRMaxSelfTap1(11.0);
         },
         {{0x1, 529, -1.0, -1.0, 8}, {0x1, 529, -1.0, -1.0, 0}, {0x1, 525, -1.0, -1.0, 0}},
         0x1},
        {"advanced: the second window and both thresholds",
         kAdvanced,
         [](ControlSelfTap& s) {
             // The angle window 20..10 supplies 0x2 and the torque rules supply 0x1, which makes
             // the flags 0x3.
             s.setRMinSelfTapAngle1(20.0);
             s.setRMaxSelfTapAngle1(10.0);
             s.setRSelfTapThreshold1(10.5);
             s.setRMinSelfTap2(3.0);
             s.setRMaxSelfTap2(10.5);
             s.setRSelfTapThreshold2(10.5);
         },
         {{0x2, 531, -1.0, -1.0, 12}, {0x1, 533, -1.0, -1.0, 8}, {0x1, 526, -1.0, -1.0, 0}, {0x1, 534, -1.0, -1.0, 0}},
         0x3},
        {"no strategy: only the window rules",
         kNone,
         [](ControlSelfTap& s) {
             // The first two values would be refused under the standard and the advanced strategy
             // respectively. The minimum of 12 gives two entries, one for exceeding the untouched
             // maximum and one for exceeding T.
             s.setRSelfTapThreshold(50.0);
             s.setRTargetTorque(50.0);
             s.setRMinSelfTap2(12.0);
         },
         {{0x1, 530, -1.0, -1.0, 8}, {0x1, 530, -1.0, -1.0, 0}},
         0x1},
        {"negative values pass",
         kAdvanced,
         [](ControlSelfTap& s) {
             // No rule here sets a lower bound: the minimum of -2 is below its maximum and below
             // T, so it passes.
             s.setRTargetTorque(-1.0);
             s.setRAbortTorque(-1.0);
             s.setRMinSelfTap1(-2.0);
         },
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Checked got = check(c.strategy, c.change);
        EXPECT_EQ(got.entries, c.expected);
        // Compared with a number written by hand, so the flags are tested independently of the
        // entries.
        EXPECT_EQ(got.flags, c.flags);
    }
}

// With reportOk true this control still reports nothing for rules that pass, unlike a prevailing
// control, which adds entries with code 0.
TEST(SelfTapCheck, PassingRulesGiveNoEntryAndOnlyListedMonitoringsAreChecked)
{
    EXPECT_EQ(check(
                  kStandard, [](ControlSelfTap&) {}, true)
                  .entries,
              std::vector<Entry>{});
    // The embedded monitorings would report their passing values; only the listed time monitoring reports.
    auto* time = new MonitoringTime();
    // Too long a time, so that the listed monitoring contributes 0x1000 to the flags.
    time->setRMaxTime(700.0);
    const Checked got = check(
        kAdvanced, [](ControlSelfTap& s) { s.setRTargetTorque(12.0); }, true, time);
    // An assertion that ends the test, because front() on an empty vector is undefined.
    ASSERT_FALSE(got.entries.empty());
    // The control's own entry comes before those of its monitorings.
    EXPECT_EQ(got.entries.front(), (Entry{0x100, 414, -1.0, -1.0, 0}));
    for (std::size_t i = 1; i < got.entries.size(); ++i)
        EXPECT_TRUE(got.entries[i].parameterId == 540 || got.entries[i].parameterId == 541) << got.entries[i];
    EXPECT_EQ(got.flags, 0x100 | 0x1000);
}

// One change breaks four rules at once, two logged as errors and two as warnings, so the same
// input can show what each log level keeps.
TEST(SelfTapCheck, LogTextsAndLevels)
{
    auto change = [](ControlSelfTap& s) {
        // Chosen to show the rounding in the text: the torque of 10.0016 is printed as 10.002, and
        // the angle of 90.04 below as 90.
        s.setRSelfTapThreshold(10.0016);
        s.setRStartAngle(90.04);
        s.setREndAngle(80.0);
        s.setRAbortTorque(12.0);
        s.setRMinSelfTap1(3.0);
        s.setRMaxSelfTap1(2.5);
    };
    {
        LogCapture log;
        check(kStandard, change);
        // The abort torque line prints 11 after ToolMaxTorque, which is 1.1 x 10 and not the
        // tool's own 10.
        const std::pair<int32_t, const char*> lines[] = {
            {Loggable::ERROR, "SelfTap Threshold: 10.002  > ToolMaxTorque: 10"},
            {Loggable::WARNING, "Start Angle: 90  > End Angle: 80"},
            {Loggable::ERROR, "Abort Torque: 12  > ToolMaxTorque: 11"},
            {Loggable::WARNING, "Min SelfTap1: 3  > Max SelfTap1: 2.5"}};
        for (const auto& [level, message] : lines)
            EXPECT_TRUE(hasLogLine(log.text(), level, "ControlSelfTap", "ControlSelfTap::check", message))
                << message << "\n"
                << log.text();
    }
    // The first capture ended with its block, so the lines it recorded cannot turn up in the new
    // one.
    LogLevelScope errorsOnly(2);
    LogCapture log;
    check(kStandard, change);
    EXPECT_TRUE(log.contains("SelfTap Threshold: ")) << log.text();
    EXPECT_FALSE(log.contains("Start Angle: ")) << "warnings are not built at level 2";
    EXPECT_FALSE(log.contains("Min SelfTap1: "));
}

TEST(SelfTapCheck, DefaultsCopyAndIdentity)
{
    ControlSelfTap sc;
    EXPECT_EQ(sc.getType(), 6);
    // These three are set to nonzero values first, so that the zeros expected after setDefault
    // prove a reset. The abort torque takes the tool's maximum of 25.
    sc.setRFadeOutAngle(30.0);
    sc.setRMaxSelfTap2(4.0);
    sc.setRAbortAngle(50.0);
    sc.setDefault(toolWith(25.0), false);
    EXPECT_EQ(sc.getRAbortTorque(), 25.0);
    EXPECT_EQ(sc.getRAbortAngle(), 0.0);
    EXPECT_EQ(sc.getRFadeOutAngle(), 0.0);
    EXPECT_EQ(sc.getRMaxSelfTap2(), 0.0);

    ControlSelfTap copy(sc);
    EXPECT_TRUE(sc.isIdentical(&copy));
    copy.setRFadeOutAngle(1.0);
    EXPECT_FALSE(sc.isIdentical(&copy)) << "the fade-out angle is compared though never checked";
    // clone returns a pointer the caller must delete. It is compared with the changed copy, so the
    // fade-out angle of 1 has to be carried over too.
    std::unique_ptr<StopCondition> clone(copy.clone());
    EXPECT_TRUE(clone->isIdentical(&copy));
}

} // namespace selftapchecktest
