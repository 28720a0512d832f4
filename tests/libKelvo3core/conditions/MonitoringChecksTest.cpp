/*
 * Exercises the range checks of the angle, time and torque-ratio monitorings, and the defaults of
 * the last two. A test sets limits on a monitoring, runs check() and compares the entries left in
 * the CheckReport with expected ones made of a code, a parameter id and two bounds. Most angle
 * cases go through a stop condition linked to a strategy, because the bounds depend on both; the
 * time and ratio monitorings are checked without an owner. The result argument gathers the codes
 * as bits beside the report.
 */
#include "ConditionsTestSupport.h"

#include "conditions/CheckReport.h"
#include "conditions/MonitoringTime.h"
#include "conditions/MonitoringTorqueRatio.h"
#include "pset/LooseningStrategy.h"
#include "pset/SelfTapStandardStrategy.h"
#include "pset/TighteningStrategy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace conditionstest;

namespace {

// Drops the entries whose parameterId is not in ids. std::remove_if keeps the rest in their order,
// so the expected lists below must follow the order of the report, for example 514 before 513.
std::vector<Entry> withIds(std::vector<Entry> entries, std::vector<int32_t> ids)
{
    entries.erase(std::remove_if(
                      entries.begin(), entries.end(),
                      [&ids](const Entry& e) { return std::find(ids.begin(), ids.end(), e.parameterId) == ids.end(); }),
                  entries.end());
    return entries;
}

// The defaults break no limit under angleEntries(): 5 lies in the recommended 3 to 6 of a
// tightening, and 100 < 200 < abort angle 1000. A scenario therefore changes only the values it is
// about.
struct AngleScenario {
    bool loosening = false;
    double threshold = 5.0;
    double minAngle = 100.0;
    double maxAngle = 200.0;
};

// The angle monitoring's entries under a torque control with target torque 10 and abort angle 1000, a tool of
// maximum torque 20 and a remove-fastener limit of 30.
std::vector<Entry> angleEntries(const AngleScenario& s, const ToolParameters& tool, bool reportOk = false)
{
    std::unique_ptr<Strategy> strategy;
    if (s.loosening)
        strategy = std::make_unique<LooseningStrategy>();
    else
        strategy = std::make_unique<TighteningStrategy>(0);
    // Belongs to the strategy once setItsStrategy() has linked the two, so it is not deleted here,
    // and the strategy has to outlive the check.
    auto* sc = new ControlTorque();
    sc->setItsStrategy(strategy.get());
    sc->setRTargetTorque(10.0);
    sc->setRAbortTorque(15.0);
    sc->setRAbortAngle(1000.0);
    sc->setRBreakAwayTorque(12.0);
    sc->getItsMonitoringTorque()->setRMaxTorque(12.0);
    sc->getItsMonitoringTorque()->setRMinTorque(8.0);
    MonitoringAngle& angle = *sc->getItsMonitoringAngle();
    angle.setRAngleThreshold(s.threshold);
    angle.setRMinAngle(s.minAngle);
    angle.setRMaxAngle(s.maxAngle);
    CheckReport report;
    int32_t result = 0;
    // Checks the whole stop condition, so the report can also hold entries of other parameters;
    // the filter below removes them.
    sc->check(tool, spindleWith(30.0), result, report, reportOk);
    return withIds(entriesOf(report), {512, 513, 514});
}

AngleScenario threshold(double value, bool loosening = false)
{
    AngleScenario s;
    s.threshold = value;
    s.loosening = loosening;
    return s;
}

} // namespace

TEST(MonitoringAngleCheck, ThresholdUnderATorqueControl)
{
    const ToolParameters tool = toolWith(20.0);
    struct Case {
        AngleScenario setup;
        std::vector<Entry> expected;
    };
    // When tightening, 6.5 and 2.0 both miss the recommended 3 to 6 and give code 0x1 with those
    // bounds. 21 and -0.5 miss the wider 0 to 20, whose top is the tool's maximum torque, and give
    // only the 0x100 entry, without a second one for the narrower range. An excess of 5e-8 over 6
    // still passes.
    const Case cases[] = {
        {threshold(5.0), {}},
        {threshold(6.0), {}},
        {threshold(6.0 + 5e-8), {}},
        {threshold(6.5), {{0x1, 512, 3.0, 6.0}}},
        {threshold(2.0), {{0x1, 512, 3.0, 6.0}}},
        {threshold(21.0), {{0x100, 512, 0.0, 20.0}}},
        {threshold(-0.5), {{0x100, 512, 0.0, 20.0}}},
        {threshold(2.0, true), {}}, // loosening: no recommended minimum
        {threshold(16.0, true), {{0x1, 512, 0.0, 15.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setup.threshold);
        // reportOk keeps its default false here, so a passing threshold gives an empty list and
        // not an entry with code 0.
        EXPECT_EQ(withIds(angleEntries(c.setup, tool), {512}), c.expected);
    }
}

TEST(MonitoringAngleCheck, AnglesUnderATorqueControl)
{
    const ToolParameters tool = toolWith(20.0);
    struct Case {
        const char* what;
        AngleScenario setup;
        int32_t family;
        std::vector<Entry> expected;
    };
    AngleScenario zero;
    zero.loosening = true;
    zero.minAngle = 0.0;
    zero.maxAngle = 0.0;
    // Copied from zero, so it is a loosening with minimum 0 as well; only the maximum differs.
    AngleScenario negative = zero;
    negative.maxAngle = -1.0;
    AngleScenario tooBig;
    tooBig.minAngle = 70000.0;
    tooBig.maxAngle = 70001.0;
    AngleScenario crossed;
    crossed.minAngle = 1100.0;
    crossed.maxAngle = 1050.0;
    // In the last case the maximum 1050 exceeds the abort angle and gets the bounds 0 to 1000. The
    // minimum 1100 is reported with itself as lower bound and 1000 as upper bound, so the bounds
    // of an entry may be crossed.
    const Case cases[] = {
        {"loosening with both angles 0: only passing entries",
         zero,
         1,
         {{0, 514, 0.0, 99999.0}, {0, 513, 0.0, 99999.0}}},
        {"loosening with a negative maximum", negative, 1, {{0x2, 514, 0.0, -1.0}, {0x200, 513, 0.0, 99999.0}}},
        {"a 16-bit tool", tooBig, 6, {{0x200, 514, 0.0, 65535.0}, {0x200, 513, 0.0, 65535.0}}},
        {"a maximum above the abort angle and a minimum above the maximum",
         crossed,
         1,
         {{0x2, 514, 0.0, 1000.0}, {0x2, 513, 1100.0, 1000.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // True for the first scenario alone, whose expected entries have code 0 and appear only
        // when passing checks are reported too.
        const bool reportOk = c.setup.minAngle == 0.0 && c.setup.maxAngle == 0.0;
        EXPECT_EQ(withIds(angleEntries(c.setup, toolWith(20.0, c.family), reportOk), {513, 514}), c.expected);
    }
}

TEST(MonitoringAngleCheck, KindsWithoutRulesAndConditionsWithoutOwner)
{
    const ToolParameters tool = toolWith(20.0);
    for (int32_t kind : {6, 7, 11, 12}) {
        SCOPED_TRACE(kind);
        KindStopCondition owner(kind);
        // Far below the 0 that a torque control demands, so an empty report shows that these kinds
        // skip the check, and do not merely pass it.
        owner.getItsMonitoringAngle()->setRAngleThreshold(-100.0);
        CheckReport report;
        int32_t result = 0;
        owner.getItsMonitoringAngle()->check(tool, spindleWith(30.0), result, report, true);
        EXPECT_TRUE(entriesOf(report).empty());
        EXPECT_EQ(result, 0);
    }
    // Without an owner there is no kind to choose bounds by: the check sets bit 0x2000, logs the
    // reason and adds no message.
    MonitoringAngle unowned;
    CheckReport report;
    int32_t result = 0;
    LogCapture log;
    unowned.check(tool, spindleWith(30.0), result, report, true);
    EXPECT_EQ(result, 0x2000);
    EXPECT_EQ(report.getMsg(0), nullptr);
    EXPECT_TRUE(log.contains("itsStopCondition is NULL!"));
}

TEST(MonitoringTimeCheck, LimitsOfTheTwoTimes)
{
    ToolParameters cabled = toolWith(20.0);
    ToolParameters pulse = toolWith(20.0);
    pulse.getItsToolCharacteristics().setIsPulseSupported(true);
    const ToolParameters battery = toolWith(20.0, 4);
    struct Case {
        const char* what;
        const ToolParameters* tool;
        double minTime, maxTime;
        std::vector<Entry> expected;
    };
    // Times are compared after rounding to three decimals: 600.0004 becomes 600 and passes,
    // 600.001 does not. Id 541 carries the minimum, and 540 the maximum with the minimum as its
    // lower bound. On the pulse tool 150 is a valid minimum (up to 600), but the maximum 90 lies
    // below it, hence the crossed bounds 150 to 99.
    const Case cases[] = {
        {"at the limits", &cabled, 600.0, 600.0, {}},
        {"rounded to the limit", &cabled, 600.0004, 600.0, {}},
        {"0.001 above", &cabled, 600.001, 600.002, {{0x1000, 541, 0.0, 600.0}, {0x1000, 540, 600.001, 600.0}}},
        {"pulse tool: the minimum keeps 600, the maximum 99", &pulse, 50.0, 150.0, {{0x1000, 540, 50.0, 99.0}}},
        {"pulse tool: a maximum below the minimum", &pulse, 150.0, 90.0, {{0x1000, 540, 150.0, 99.0}}},
        {"battery tool", &battery, 100.0, 100.0, {{0x1000, 541, 0.0, 99.0}, {0x1000, 540, 100.0, 99.0}}},
        {"a minimum that rounds to 0", &cabled, -0.0004, 10.0, {}},
        {"a negative minimum", &cabled, -0.001, 10.0, {{0x1000, 541, 0.0, 600.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MonitoringTime time;
        time.setRMinTime(c.minTime);
        time.setRMaxTime(c.maxTime);
        CheckReport report;
        int32_t result = 0;
        time.check(*c.tool, spindleWith(30.0), result, report, false);
        EXPECT_EQ(entriesOf(report), c.expected);
        // Two failing times set the same bit, so the result is 0x1000 for one entry as well as for
        // two.
        EXPECT_EQ(result, c.expected.empty() ? 0 : 0x1000);
    }
    // A new object starts with 99, and setDefault() replaces this with the upper limit of the
    // tool: 600 for the cabled one, 99 for the battery one.
    MonitoringTime time;
    EXPECT_EQ(time.getRMaxTime(), 99.0);
    time.setDefault(cabled, false);
    EXPECT_EQ(time.getRMaxTime(), 600.0);
    time.setDefault(battery, true);
    EXPECT_EQ(time.getRMaxTime(), 99.0);
}

TEST(MonitoringTorqueRatioCheck, NeverReports)
{
    MonitoringTorqueRatio ratio;
    EXPECT_EQ(ratio.getRTorqueRatioLimit(), 1.0);
    ratio.setDefault(toolWith(20.0), false);
    EXPECT_EQ(ratio.getRTorqueRatioLimit(), 0.0);
    // The negative limit is set after setDefault(), which would overwrite it. With reportOk true
    // even a passing check could leave an entry, so the missing message shows that nothing is
    // checked.
    ratio.setRTorqueRatioLimit(-5.0);
    CheckReport report;
    int32_t result = 0;
    ratio.check(toolWith(20.0), spindleWith(30.0), result, report, true);
    EXPECT_EQ(report.getMsg(0), nullptr);
    EXPECT_EQ(result, 0);
}
