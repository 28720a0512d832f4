/*
 * Calls the checks of the torque-rate and yield-point monitorings directly, without going through
 * a control's own check. Each monitoring hangs under a KindStopCondition, whose kind number
 * decides which groups of checks apply. Cases start from values that pass and compare the complete
 * report. The rate limit formula, the refusal for the winch tool and a monitoring without an owner
 * are tested separately.
 */
#include "ConditionsTestSupport.h"

#include "conditions/CheckReport.h"
#include "conditions/MonitoringTorqueRate.h"
#include "conditions/MonitoringYieldPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace conditionstest;

namespace {

// The rate limit of a tool whose raw torque unit is 0, and so the open end of the rate bounds
// expected below.
const double kInf = std::numeric_limits<double>::infinity();

// The starting values pass: the threshold 2.5 lies between the angle threshold 2 and 1.5 x 2 = 3,
// and the back angle 60 is above the 16 samples.
struct RateScenario {
    int32_t kind = 0;
    uint32_t samples = 16;
    bool backward = false;
    uint32_t backAngle = 60;
    double threshold = 2.5;
    double maxRate = 0.0;
    double minRate = 0.0;
    double ctxAngleThreshold = 2.0;
};

// A tool of maximum torque 20 without calibration (its raw torque unit is 0: an infinite rate limit), under
// a remove-fastener limit of 30.
std::vector<Entry> rateEntries(const RateScenario& s, const ToolParameters& tool, int32_t* flags = nullptr)
{
    KindStopCondition owner(s.kind);
    auto* m = new MonitoringTorqueRate();
    owner.addItsAdditionalMonitoringCondition(m);
    m->setUiTorqueRateSamplesNb(s.samples);
    m->setBBackwardTorqueRate(s.backward);
    m->setUiTorqueRateBackAngle(s.backAngle);
    m->setRTorqueRateThreshold(s.threshold);
    m->setRAbortMaxTorqueRate(s.maxRate);
    m->setRAbortMinTorqueRate(s.minRate);
    m->setRCtxAngleThreshold(s.ctxAngleThreshold);
    CheckReport report;
    int32_t result = 0;
    Loggable::state().setOn(false); // the raw conversion of a tool without calibration logs
    m->check(tool, spindleWith(30.0), result, report, false);
    // Switched on whatever the state was before, so that tests which capture messages afterwards
    // still get them.
    Loggable::state().setOn(true);
    if (flags != nullptr)
        *flags = result;
    return entriesOf(report);
}

} // namespace

TEST(MonitoringTorqueRateCheck, TheRateLimitIsFormedWithoutWrapping)
{
    struct Case {
        uint32_t rawUnit;
        double limit;
    };
    // The limit is 2147483647 / (raw unit x 65535). For 1 that is about 32768.5; for 65537 the
    // product is 4294967295, the largest 32-bit value, and the limit is about 0.5.
    const Case cases[] = {{0u, kInf},
                          {1u, 2147483647.0 / 65535.0},
                          {65537u, 2147483647.0 / 4294967295.0},
                          // Above 65537 the product no longer fits in 32 bits; formed in 32 bits it wrapped to
                          // 65535 and gave a limit some 65000 times too large.
                          {65538u, 2147483647.0 / 4295032830.0},
                          {262160u, 2147483647.0 / (262160.0 * 65535.0)}};
    // Starting at infinity lets the first case pass the comparison. The cases must stay sorted by
    // rising raw unit, or the check against the previous limit loses its meaning.
    double previous = kInf;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rawUnit);
        const double limit = MonitoringTorqueRate::torqueRateLimitForRawUnit(c.rawUnit);
        EXPECT_DOUBLE_EQ(limit, c.limit);
        EXPECT_LE(limit, previous) << "a larger raw unit never gives a larger limit";
        previous = limit;
    }
}

TEST(MonitoringTorqueRateCheck, GroupsAndTheirEntries)
{
    const ToolParameters tool = toolWith(20.0);
    struct Case {
        const char* what;
        RateScenario s;
        std::vector<Entry> expected;
    };
    auto with = [](auto change) {
        RateScenario s;
        change(s);
        return s;
    };
    const Case cases[] = {
        {"all within", RateScenario(), {}},
        {"no samples", with([](RateScenario& s) { s.samples = 0; }), {{0x100, 548, 1.0, 999.0}}},
        {"too many samples", with([](RateScenario& s) { s.samples = 1000; }), {{0x100, 548, 1.0, 999.0}}},
        {"a back angle below the samples",
         with([](RateScenario& s) {
             // The lower bound for the back angle is the sample count itself, so 10 fails against
             // 16.
             s.backward = true;
             s.backAngle = 10;
         }),
         {{0x100, 568, 16.0, 999.0}}},
        {"a back angle not checked without backward rate", with([](RateScenario& s) { s.backAngle = 10; }), {}},
        {"crossed abort rates",
         with([](RateScenario& s) {
             // Crossed rates give one entry for each side, and each takes the other rate as its
             // bound: the maximum should be at least 2, the minimum at most 1.
             s.maxRate = 1.0;
             s.minRate = 2.0;
         }),
         {{0x1, 545, 2.0, kInf}, {0x1, 546, -kInf, 1.0}}},
        // The warning entry carries the group's lower bound A (2), not the abort rate left at hand (-7).
        {"a threshold above 1.5 x the angle threshold",
         with([](RateScenario& s) {
             s.threshold = 3.5;
             s.minRate = -7.0;
         }),
         {{0x1, 562, 2.0, 3.0}}},
        {"a threshold below the angle threshold",
         with([](RateScenario& s) { s.threshold = 1.0; }),
         {{0x100, 562, 2.0, 20.0}}},
        {"a threshold above the tool", with([](RateScenario& s) { s.threshold = 21.0; }), {{0x100, 562, 2.0, 20.0}}},
        {"without angle threshold the warning bound is 0.9 x T",
         with([](RateScenario& s) {
             // With an angle threshold of 0 the factor 1.5 would give 0, so the warning starts at
             // 0.9 x 20 = 18 instead and 18.5 is just above it.
             s.ctxAngleThreshold = 0.0;
             s.threshold = 18.5;
         }),
         {{0x1, 562, 0.0, 18.0}}},
        {"under a zero-torque angle control the threshold is not checked",
         with([](RateScenario& s) {
             // Under the default kind a threshold of 100 would be far above the tool's 20 and give
             // an entry.
             s.kind = 9;
             s.threshold = 100.0;
         }),
         {}},
        {"under a seating control the abort rates are not checked",
         with([](RateScenario& s) {
             // The same crossed rates give two entries under the default kind.
             s.kind = 10;
             s.maxRate = 1.0;
             s.minRate = 2.0;
         }),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rateEntries(c.s, tool), c.expected);
    }
}

TEST(MonitoringTorqueRateCheck, TheWinchToolRefusesTheOption)
{
    ToolParameters winch = toolWith(20.0, 2);
    winch.getItsToolCharacteristics().setIsToolKelvo2WithWinch(true);
    RateScenario s;
    // Zero samples would give an entry for id 548 on another tool. That it is absent shows that
    // the refusal replaces the ordinary checks.
    s.samples = 0;
    int32_t flags = 0;
    EXPECT_EQ(rateEntries(s, winch, &flags), (std::vector<Entry>{{0x100000, 447, 0.0, 0.0}}));
    EXPECT_EQ(flags, 0x100000);
}

TEST(MonitoringYieldPointCheck, AbortWindowAndTargetPlasticAngle)
{
    const ToolParameters tool = toolWith(20.0);
    struct Case {
        const char* what;
        double minRate, maxRate, plasticAngle;
        std::vector<Entry> expected;
    };
    // Unlike the torque-rate monitoring, crossed rates give a single entry here, with -1 for both
    // bounds. A plastic angle of 150 passes the value limit and only exceeds the step's 100, hence
    // 0x1; 100000 exceeds both, but only the 0x100 entry is made.
    const Case cases[] = {
        {"all within", 1.0, 2.0, 50.0, {}},
        {"crossed abort rates", 2.0, 1.0, 50.0, {{0x1, 546, -1.0, -1.0, 13}}},
        {"a plastic angle above the step's maximum angle", 1.0, 2.0, 150.0, {{0x1, 431, 0.0, 100.0}}},
        {"a negative plastic angle", 1.0, 2.0, -1.0, {{0x100, 431, 0.0, 99999.0}}},
        {"a plastic angle above the value limit", 1.0, 2.0, 100000.0, {{0x100, 431, 0.0, 99999.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KindStopCondition owner(5);
        // The bound of 100 for the plastic angle comes from the owner's angle monitoring, not from
        // the monitoring under test.
        owner.getItsMonitoringAngle()->setRMaxAngle(100.0);
        auto* m = new MonitoringYieldPoint();
        owner.addItsAdditionalMonitoringCondition(m);
        m->setRCtxAbortAngle(1000.0);
        m->setRAbortMinTorqueRate(c.minRate);
        m->setRAbortMaxTorqueRate(c.maxRate);
        m->setRTargetPlasticAngle(c.plasticAngle);
        CheckReport report;
        int32_t result = 0;
        m->check(tool, spindleWith(30.0), result, report, false);
        EXPECT_EQ(entriesOf(report), c.expected);
    }
    // Without an owner the check ends with code 0x2000 and a log message. The report stays empty
    // even though passed checks were asked for.
    MonitoringYieldPoint unowned;
    CheckReport report;
    int32_t result = 0;
    LogCapture log;
    unowned.check(tool, spindleWith(30.0), result, report, true);
    EXPECT_EQ(result, 0x2000);
    EXPECT_EQ(report.getMsg(0), nullptr);
    EXPECT_TRUE(log.contains("getItsStopCondition is NULL"));
}
