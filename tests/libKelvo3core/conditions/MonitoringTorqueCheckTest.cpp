/*
 * Checks the bounds that MonitoringTorque::check() applies to the maximum torque (id 542) and the
 * minimum torque (id 543), and the defaults it takes from a tool. The kind of the owning stop
 * condition and its strategy select the rule, while the context values and the tool supply the
 * numbers. runCheck() builds that chain for one table row and calls the monitoring's check
 * directly, so the row has to provide the context itself. Passing checks are reported as well,
 * with code 0.
 */
#include "ConditionsTestSupport.h"

#include "conditions/CheckReport.h"
#include "pset/LooseningStrategy.h"
#include "pset/PrevailingControlTorqueStrategy.h"
#include "pset/TighteningStrategy.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace conditionstest;

namespace {

struct Case {
    const char* what;
    int32_t kind; // the owner's control kind
    int32_t strategy; // 0 tightening (step 0), 8 tightening in an external-tool step, 1 loosening, 9 prevailing
    double maxTorque; // rMaxTorque
    double minTorque; // rMinTorque
    double abortTorque; // context values
    double targetTorque;
    std::vector<Entry> expected;
    // These two come last and have defaults, so a row may end after its expected entries; only the
    // row with a maximum abort torque adds a value.
    double abortTorqueMax = 0.0;
    double breakAway = 0.0;
};

// Codes are added to result, which the caller initialises. The strategy frees the owner, and with
// it the monitoring m refers to, when the function returns; only the copied entries leave it.
std::vector<Entry> runCheck(const Case& c, const ToolParameters& tool, double removeLimit, int32_t& result)
{
    std::unique_ptr<Strategy> strategy;
    if (c.strategy == 1)
        strategy = std::make_unique<LooseningStrategy>();
    else if (c.strategy == 9)
        strategy = std::make_unique<PrevailingControlTorqueStrategy>();
    else
        strategy = std::make_unique<TighteningStrategy>(c.strategy);
    auto* owner = new KindStopCondition(c.kind);
    owner->setItsStrategy(strategy.get());
    MonitoringTorque& m = *owner->getItsMonitoringTorque();
    m.setRMaxTorque(c.maxTorque);
    m.setRMinTorque(c.minTorque);
    // The check reads target and abort torque from these context fields. The owner is a plain
    // KindStopCondition and its own check is not run here, so they are set by hand.
    m.setRCtxAbortTorque(c.abortTorque);
    m.setRCtxTargetTorque(c.targetTorque);
    m.setRCtxAbortTorqueMax(c.abortTorqueMax);
    m.setRCtxBreakAwayTorque(c.breakAway);
    CheckReport report;
    m.check(tool, spindleWith(removeLimit), result, report, true);
    return entriesOf(report);
}

} // namespace

TEST(MonitoringTorqueCheck, TheOwnersKindSelectsTheBounds)
{
    // A cabled tool with T = 50 and a remove-fastener limit of 60.
    const ToolParameters tool = toolWith(50.0);
    // With T = 50 the mandatory maximum is 1.1 x 50 = 55. In the first row 55 is not above it, but
    // it is above 1.15 x 30 = 34.5, hence the warning 0x1; the minimum 26 reaches 0.85 x 30 = 25.5
    // and passes. At 55.001 only the error 0x100 is reported, not the warning too. In the
    // external-tool step even 500 gives just the warning. Under angle control 45 stays below 55
    // but exceeds the abort torque 40.
    const Case cases[] = {
        {"torque control: the upper limit at 1.1 x T draws the warning above 1.15 x target",
         0,
         0,
         55.0,
         26.0,
         40.0,
         30.0,
         {{0x1, 542, 30.0, 34.5}, {0, 543, 0.0, 50.0}}},
        {"torque control: 0.001 above 1.1 x T is the error",
         0,
         0,
         55.001,
         26.0,
         40.0,
         30.0,
         {{0x100, 542, 0.001, 55.0}, {0, 543, 0.0, 50.0}}},
        {"torque-and-angle control: the warning bound is the abort torque",
         3,
         0,
         40.0,
         26.0,
         40.0,
         30.0,
         {{0, 542, 0.001, 55.0}, {0, 543, 0.0, 50.0}}},
        {"torque-and-angle control: above the abort torque",
         3,
         0,
         40.002,
         26.0,
         40.0,
         30.0,
         {{0x1, 542, 30.0, 40.0}, {0, 543, 0.0, 50.0}}},
        {"a minimum below 0.85 x target",
         0,
         0,
         30.0,
         25.4,
         40.0,
         30.0,
         {{0, 542, 0.001, 55.0}, {0x1, 543, 25.5, 30.0}}},
        {"an external-tool step never exceeds the mandatory upper bound",
         0,
         8,
         500.0,
         26.0,
         40.0,
         30.0,
         {{0x1, 542, 30.0, 34.5}, {0, 543, 0.0, 26.0}}},
        {"loosening: a negative maximum is below the mandatory 0",
         0,
         1,
         -1.0,
         -2.0,
         0.0,
         0.0,
         {{0x100, 542, 0.0, 55.0}, {0x100, 543, 0.0, 50.0}}},
        {"angle control (set G): the maximum is bounded by T and the abort torque",
         1,
         0,
         45.0,
         5.0,
         40.0,
         0.0,
         {{0x1, 542, 5.0, 40.0}, {0, 543, 0.0, 50.0}}},
        {"prevailing under torque control (P1): warning above the maximum abort torque",
         11,
         9,
         30.0,
         5.0,
         0.0,
         0.0,
         {{0x1, 542, 5.0, 25.0}, {0, 543, 0.0, 50.0}},
         25.0},
        {"prevailing forward without maximum abort torque (P2): the lower warning carries Eh",
         7,
         0,
         30.0,
         31.0,
         0.0,
         20.0,
         {{0x1, 542, 31.0, 20.0}, {0x1, 543, 31.0, 50.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts with a bit that no row expects, to show that the check adds its codes and does
        // not assign them: the first row ends with 0x4 | 0x1 = 0x5, the second with 0x104.
        int32_t result = 0x4;
        EXPECT_EQ(runCheck(c, tool, 60.0, result), c.expected);
        int32_t expectedFlags = 0x4;
        for (const Entry& e : c.expected)
            expectedFlags |= e.code;
        EXPECT_EQ(result, expectedFlags);
    }
}

TEST(MonitoringTorqueCheck, KindsWithoutRulesAddNothing)
{
    const ToolParameters tool = toolWith(50.0);
    for (int32_t kind : {6, 8, 12, 15, -3}) {
        SCOPED_TRACE(kind);
        int32_t result = 0;
        // A maximum of 999 and a minimum of -5 would fail under torque control, and a passing
        // value would be listed with code 0. An empty report therefore means that no rule was
        // applied.
        EXPECT_TRUE(runCheck({"", kind, 0, 999.0, -5.0, 0.0, 0.0, {}}, tool, 60.0, result).empty());
        EXPECT_EQ(result, 0);
    }
}

TEST(MonitoringTorqueCheck, BoundsAreRoundedAndComparedWithTheTolerance)
{
    const ToolParameters tool = toolWith(50.0);
    struct Edge {
        double maxTorque;
        int32_t code;
    };
    // Mandatory maximum 55 (1.1 x 50); the recommended window is 50 to 57.5 (target 50).
    for (const Edge& e : {Edge{55.0, 0}, Edge{55.0004, 0}, Edge{55.0 + 1e-8, 0}, Edge{55.001, 0x100}}) {
        SCOPED_TRACE(e.maxTorque);
        int32_t result = 0;
        const std::vector<Entry> entries = runCheck({"", 0, 0, e.maxTorque, 0.0, 100.0, 50.0, {}}, tool, 60.0, result);
        // Stops the test on an empty list, because the next line reads the first entry, which is
        // the one for the maximum torque.
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entries[0].code, e.code);
    }
}

TEST(MonitoringTorqueCheck, WithoutOwnerTheCheckOnlySetsTheToolBit)
{
    const ToolParameters tool = toolWith(50.0);
    MonitoringTorque unowned;
    unowned.setRMaxTorque(1000.0);
    CheckReport report;
    // The bit set beforehand has to survive: 0x1 | 0x2000 = 0x2001. The maximum of 1000 is far too
    // high for the tool but gives no entry, as the check ends before any bound is applied.
    int32_t result = 0x1;
    LogCapture log;
    unowned.check(tool, spindleWith(60.0), result, report, true);
    EXPECT_EQ(result, 0x2001);
    EXPECT_EQ(report.getMsg(0), nullptr);
    EXPECT_TRUE(log.contains("MonitoringTorque::check|Bad tool parameter"));
    EXPECT_TRUE(log.contains("|check|itsStopCondition is NULL"));
}

TEST(MonitoringTorqueCheck, DefaultsFollowTheToolAndTheOwner)
{
    ToolParameters tool = toolWith(40.0);
    tool.getItsToolCharacteristics().setIsPulseSupported(true);
    tool.getItsToolCharacteristics().setRToolContinuousTorque(30.0);
    KindStopCondition prevailing(7), prevailingTorque(11);
    MonitoringTorque unowned;
    // Runs with both values of the flag to show that these defaults do not depend on it. On a
    // pulse tool the owner of kind 7 gets the continuous torque 30 as maximum, while kind 11 and a
    // monitoring without owner get the tool's maximum torque 40.
    for (bool flag : {false, true}) {
        prevailing.getItsMonitoringTorque()->setDefault(tool, flag);
        EXPECT_EQ(prevailing.getItsMonitoringTorque()->getRMaxTorque(), 30.0);
        prevailingTorque.getItsMonitoringTorque()->setDefault(tool, flag);
        EXPECT_EQ(prevailingTorque.getItsMonitoringTorque()->getRMaxTorque(), 40.0);
        unowned.setDefault(tool, flag);
        EXPECT_EQ(unowned.getRMaxTorque(), 40.0);
        EXPECT_EQ(unowned.getRMinTorque(), 0.0);
        EXPECT_TRUE(unowned.getBTorqueReset());
    }
    const ToolParameters wrench = toolWith(40.0, 8);
    // The same object had a minimum of 0 from the pulse tool. The family 8 tool changes it to 4,
    // so the minimum is set anew by the tool and not kept.
    unowned.setDefault(wrench, false);
    EXPECT_EQ(unowned.getRMinTorque(), 4.0);
}
