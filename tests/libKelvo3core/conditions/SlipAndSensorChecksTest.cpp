/*
 * Checks four monitorings directly, without running the check of a control around them. The shared
 * template runs one check with a given tool and removal limit and returns the entries, optionally
 * with the flags. Values a monitoring would otherwise take from its owner are set by hand, or
 * through an owner object in the rehit test. Most tables contrast a hard range with a narrower
 * recommended one, and a value outside both is reported only for the hard one.
 */
#include "ConditionsTestSupport.h"

#include "conditions/CheckReport.h"
#include "conditions/Monitoring2ndSensor.h"
#include "conditions/MonitoringRehit.h"
#include "conditions/MonitoringSlipOff.h"
#include "conditions/MonitoringStickSlip.h"

#include <gtest/gtest.h>

#include <vector>

using namespace conditionstest;

namespace {

// Works for any type whose check takes these arguments. flagsIn is the value the flags have before
// the check, so a caller can see whether earlier bits survive; flagsOut may be null when only the
// entries matter.
template <typename M>
std::vector<Entry> entriesOfCheck(M& m, const ToolParameters& tool, double removeLimit, int32_t flagsIn = 0,
                                  int32_t* flagsOut = nullptr)
{
    CheckReport report;
    int32_t result = flagsIn;
    m.check(tool, spindleWith(removeLimit), result, report, false);
    if (flagsOut != nullptr)
        *flagsOut = result;
    return entriesOf(report);
}

} // namespace

TEST(MonitoringSlipOffCheck, ThresholdAngleAndTorqueCriterion)
{
    // T = min(20, 30) = 20; the owner's torque window 12..8 gives M = 10 and m = 1.
    struct Case {
        const char* what;
        double threshold, angle, drop, lowLimit;
        std::vector<Entry> expected;
    };
    // The threshold shows both ranges: 20.0004 rounds to 20, which is not above T but outside
    // 1..10, so it is a warning, while 20.001 gives only the 0x100 entry. A drop of 90 is within
    // 0..100 but outside 5..80. In the last rows -1 switches the drop off, and the low limit must
    // then lie strictly below the threshold: 5 is refused, 4 passes.
    const Case cases[] = {
        {"all within", 5.0, 10.0, 50.0, -1.0, {}},
        {"a threshold at T after rounding is a warning only", 20.0004, 10.0, 50.0, -1.0, {{0x1, 536, 1.0, 10.0}}},
        {"0.001 above T", 20.001, 10.0, 50.0, -1.0, {{0x100, 536, 0.0, 20.0}}},
        {"a short angle", 5.0, 4.0, 50.0, -1.0, {{0x2, 535, 5.0, 50.0}}},
        {"a drop of 90", 5.0, 10.0, 90.0, -1.0, {{0x1, 537, 5.0, 80.0}}},
        {"a drop of 100", 5.0, 10.0, 100.0, -1.0, {{0x1, 537, 5.0, 80.0}}},
        {"a drop above 100", 5.0, 10.0, 100.001, -1.0, {{0x100, 537, 0.0, 100.0}}},
        {"both criteria -1", 5.0, 10.0, -1.0, -1.0, {{0x100, 564, 0.0, 5.0}}},
        {"a low limit at the threshold", 5.0, 10.0, -1.0, 5.0, {{0x100, 564, 0.0, 5.0}}},
        {"a low limit below the threshold", 5.0, 10.0, -1.0, 4.0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MonitoringSlipOff m;
        m.setRSlipOffAngleThreshold(c.threshold);
        m.setRSlipOffAngle(c.angle);
        m.setRTorqueDrop(c.drop);
        m.setRTorqueLowLimit(c.lowLimit);
        // The check is called without an owner, so the owner's torque window has to be entered
        // here.
        m.setRCtxMaxTorque(12.0);
        m.setRCtxMinTorque(8.0);
        EXPECT_EQ(entriesOfCheck(m, toolWith(20.0), 30.0), c.expected);
    }
    // The low limit is left as constructed; the expected message shows that this is -1 as well.
    MonitoringSlipOff both;
    both.setRSlipOffAngleThreshold(0.0);
    both.setRTorqueDrop(-1.0);
    LogCapture log;
    entriesOfCheck(both, toolWith(20.0), 30.0);
    EXPECT_TRUE(log.contains("Both rTorqueLowLimit and rTorqueDrop are equal to -1"));

    // The flags keep their bits: a threshold warning on 0x200 leaves 0x201; with an angle warning, 3.
    MonitoringSlipOff warned;
    warned.setRSlipOffAngleThreshold(1.0);
    int32_t flags = 0;
    // The check must add its bit to the flags, not assign them: 0x200 | 0x1 = 0x201.
    entriesOfCheck(warned, toolWith(20.0), 30.0, 0x200, &flags);
    EXPECT_EQ(flags, 0x201);
    // An angle of 60 is above the recommended 50 and adds 0x2 to the threshold's 0x1, giving 3.
    warned.setRSlipOffAngle(60.0);
    entriesOfCheck(warned, toolWith(20.0), 30.0, 0, &flags);
    EXPECT_EQ(flags, 3);
}

TEST(MonitoringStickSlipCheck, NumberOfSlipsAndThreshold)
{
    struct Case {
        int32_t slips;
        std::vector<Entry> expected;
    };
    // 0 to 99 slips are allowed and 2 to 10 recommended: 11 gives the warning 0x1, 100 gives only
    // 0x100.
    const Case cases[] = {
        {1, {{0x1, 538, 2.0, 10.0}}},  {0, {{0x1, 538, 2.0, 10.0}}},  {-1, {{0x100, 538, 0.0, 99.0}}}, {10, {}},
        {11, {{0x1, 538, 2.0, 10.0}}}, {99, {{0x1, 538, 2.0, 10.0}}}, {100, {{0x100, 538, 0.0, 99.0}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slips);
        MonitoringStickSlip m;
        m.setINbSlips(c.slips);
        // Inside the recommended torque range, so that the number of slips is the only thing
        // reported.
        m.setRStickSlipMonitoringThreshold(5.0);
        m.setRCtxMaxTorque(12.0);
        m.setRCtxMinTorque(8.0);
        EXPECT_EQ(entriesOfCheck(m, toolWith(20.0), 30.0), c.expected);
    }
    MonitoringStickSlip unfilled; // no context: any positive threshold is above M = 0
    unfilled.setINbSlips(5);
    unfilled.setRStickSlipMonitoringThreshold(0.5);
    EXPECT_EQ(entriesOfCheck(unfilled, toolWith(20.0), 30.0), (std::vector<Entry>{{0x1, 539, 0.0, 0.0}}));

    ToolParameters winch = toolWith(20.0, 2);
    winch.getItsToolCharacteristics().setIsToolKelvo2WithWinch(true);
    MonitoringSlipOff slip;
    // On a normal tool this object reports 539, as just shown; on the winch the refusal is its
    // only entry.
    EXPECT_EQ(entriesOfCheck(unfilled, winch, 30.0), (std::vector<Entry>{{0x100000, 447, 0.0, 0.0}}));
    EXPECT_EQ(entriesOfCheck(slip, winch, 30.0), (std::vector<Entry>{{0x100000, 447, 0.0, 0.0}}));
}

// The threshold may reach 0.3 x the rehit torque, with that torque capped by T and the removal
// limit. For 4 the limit is 1.2, so 1.5 is warned about; for 25 the cap of 20 gives 6, so 7 is too
// high. A threshold above the rehit torque itself is an error, as with 1 against 0.5.
TEST(MonitoringRehitCheck, ThreeGroups)
{
    struct Case {
        const char* what;
        double angle, threshold, torque, removeLimit;
        std::vector<Entry> expected;
    };
    // T = 20.
    const Case cases[] = {
        {"all within", 3.0, 0.5, 2.0, 30.0, {}},
        {"a small angle", 2.0, 0.5, 2.0, 30.0, {{0x2, 10901, 3.0, 50.0}}},
        {"an angle below 0.1", 0.0, 0.5, 2.0, 30.0, {{0x200, 10901, 0.1, 99999.0}}},
        {"a threshold above 0.3 x the rehit torque", 3.0, 1.5, 4.0, 30.0, {{0x1, 10902, 0.0, 1.2}}},
        {"a rehit torque above the removal limit", 3.0, 1.0, 12.0, 10.0, {{0x100, 10903, 1.0, 10.0}}},
        {"a rehit torque above the tool uses the tool's torque",
         3.0,
         7.0,
         25.0,
         30.0,
         {{0x1, 10902, 0.0, 6.0}, {0x100, 10903, 7.0, 20.0}}},
        {"a rehit torque below the threshold",
         3.0,
         1.0,
         0.5,
         30.0,
         {{0x100, 10902, 0.0, 0.5}, {0x100, 10903, 1.0, 20.0, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KindStopCondition owner(0);
        auto* m = new MonitoringRehit();
        // The monitoring is attached to an owner before it is checked, and the test does not
        // delete it itself.
        owner.addItsAdditionalMonitoringCondition(m);
        m->setRRehitAngle(c.angle);
        m->setRRehitThreshold(c.threshold);
        m->setRRehitTorque(c.torque);
        EXPECT_EQ(entriesOfCheck(*m, toolWith(20.0), c.removeLimit), c.expected);
    }
}

// The second and third rows hold the same wrong values: mode 2 reports all three, mode 1 none. 21
// is above T = 20, 5.1 above 5, and the angle tolerance of 2 below 3.
TEST(Monitoring2ndSensorCheck, OnlyTheComparingModeIsChecked)
{
    struct Case {
        int32_t mode;
        double threshold, torqueTolerance, angleTolerance;
        std::vector<Entry> expected;
    };
    const Case cases[] = {
        {2, 1.0, 5.0, 10.0, {}},
        {2, 21.0, 5.1, 2.0, {{0x100, 501, 0.0, 20.0}, {0x100, 508, 0.0, 5.0}, {0x200, 509, 3.0, 999.0}}},
        {1, 21.0, 5.1, 2.0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Monitoring2ndSensor m(c.mode, c.threshold, c.torqueTolerance, c.angleTolerance, 1);
        LogCapture log;
        EXPECT_EQ(entriesOfCheck(m, toolWith(20.0), 30.0), c.expected);
        EXPECT_EQ(log.text(), "") << "logs nothing";
    }
}
