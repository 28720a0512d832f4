/*
 * Checks a torque-controlled stop condition under tightening and loosening strategies, and the
 * limits it reports for target torque, abort torque, abort angle and break-away torque. A Scenario
 * holds the input values; ownEntries turns it into a strategy and a condition, runs check and
 * filters the report down to the control's own parameters. The later tests build the condition
 * directly, because they look at what check copies into the monitorings and at what setDefault
 * derives from a tool.
 */
#include "ConditionsTestSupport.h"

#include "conditions/CheckReport.h"
#include "conditions/MonitoringTime.h"
#include "pset/LooseningStrategy.h"
#include "pset/TighteningStrategy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace conditionstest;

namespace {

// The defaults give no entry of the control's own for a tightening step on a tool with a maximum
// torque of 10, so a test changes just the values it is about. Changing a default here shifts the
// expected bounds in several tables below.
struct Scenario {
    int32_t strategy = 0; // step kind of a tightening strategy (0 or 8), or 1 for a loosening strategy
    double target = 5.0;
    double abortTorque = 11.0;
    double abortAngle = 1000.0;
    double breakAway = 0.0;
    double maxTorque = 10.0; // of the torque monitoring
    double minTorque = 1.0;
    double maxAngle = 0.0; // of the angle monitoring
    double minAngle = 0.0;
};

// The entries of the control's own values (the monitoring entries left out).
std::vector<Entry> ownEntries(const Scenario& s, const ToolParameters& tool, bool reportOk = false,
                              int32_t* flags = nullptr)
{
    std::unique_ptr<Strategy> strategy;
    // The value 1 is taken for loosening, so a tightening strategy of step kind 1 cannot be
    // requested through a Scenario.
    if (s.strategy == 1)
        strategy = std::make_unique<LooseningStrategy>();
    else
        strategy = std::make_unique<TighteningStrategy>(s.strategy);
    auto* sc = new ControlTorque();
    sc->setItsStrategy(strategy.get());
    sc->setRTargetTorque(s.target);
    sc->setRAbortTorque(s.abortTorque);
    sc->setRAbortAngle(s.abortAngle);
    sc->setRBreakAwayTorque(s.breakAway);
    sc->getItsMonitoringTorque()->setRMaxTorque(s.maxTorque);
    sc->getItsMonitoringTorque()->setRMinTorque(s.minTorque);
    sc->getItsMonitoringAngle()->setRMaxAngle(s.maxAngle);
    sc->getItsMonitoringAngle()->setRMinAngle(s.minAngle);
    CheckReport report;
    int32_t result = 0;
    sc->check(tool, spindleWith(50.0), result, report, reportOk);
    // The result flags are handed out only on request; they come from the whole check, including
    // the monitorings whose entries are removed below.
    if (flags != nullptr)
        *flags = result;
    std::vector<Entry> entries = entriesOf(report);
    // Kept are 414 for the target torque, 401 for the abort torque, 400 for the abort angle, 423
    // for the break-away torque and 447 for a refused step.
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const Entry& e) {
                                     return e.parameterId != 400 && e.parameterId != 401 && e.parameterId != 414
                                            && e.parameterId != 423 && e.parameterId != 447;
                                 }),
                  entries.end());
    return entries;
}

Scenario with(double target)
{
    Scenario s;
    s.target = target;
    return s;
}

} // namespace

TEST(ControlTorqueCheck, TargetTorqueUnderATighteningStrategy)
{
    const ToolParameters tool = toolWith(10.0);
    struct Case {
        const char* what;
        Scenario setup;
        std::vector<Entry> expected;
    };
    Scenario external = with(500.0);
    external.strategy = 8;
    // With T = 10 the mandatory range is 0.001..10 and the recommended minimum is 0.15 x 10 = 1.5.
    // A target of 0 breaks both limits but gives only the error. For the external step 500 is no
    // error, yet it exceeds the monitored maximum of 10, so the warning with 1.5..10 remains.
    const Case cases[] = {
        {"the tool's maximum passes", with(10.0), {}},
        {"0.002 above it is the error", with(10.002), {{0x100, 414, 0.001, 10.0}}},
        {"below 0.15 x T is a warning with information 21", with(1.0), {{0x1, 414, 1.5, 10.0, 21}}},
        {"below the minimum 0.001", with(0.0), {{0x100, 414, 0.001, 10.0}}},
        {"an external-tool step has no mandatory maximum, the torque monitoring still bounds it",
         external,
         {{0x1, 414, 1.5, 10.0, 21}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ownEntries(c.setup, tool), c.expected);
    }
    // With reportOk the passing values give entries with code 0: the target torque and the abort angle.
    EXPECT_EQ(ownEntries(with(5.0), tool, true), (std::vector<Entry>{{0, 414, 0.001, 10.0}, {0, 400, 0.0, 99999.0}}));
}

TEST(ControlTorqueCheck, AbortAngleAndTheDigitalWrench)
{
    Scenario big = with(5.0);
    big.abortAngle = 100000.0;
    // The upper limit of the abort angle depends on the tool family: 65535 for family 6, and 99999
    // for the tool of family 1 below.
    EXPECT_EQ(ownEntries(big, toolWith(10.0, 6)), (std::vector<Entry>{{0x200, 400, 0.0, 65535.0}}));
    Scenario short_ = with(5.0);
    short_.abortAngle = 90.0;
    // The abort angle should not lie below the monitored maximum angle. 90 is under 120, so a
    // warning gives 120 as the recommended minimum.
    short_.maxAngle = 120.0;
    EXPECT_EQ(ownEntries(short_, toolWith(10.0)), (std::vector<Entry>{{0x2, 400, 120.0, 99999.0}}));

    // A digital wrench: the target must lie in the torque monitoring's window, mandatory alike, and the abort
    // angle is not tested.
    const ToolParameters wrench = toolWith(10.0, 8);
    Scenario above = with(10.5);
    above.abortAngle = -5.0;
    // The minimum is the monitored 1.0, not the general 0.001. That no entry for parameter 400
    // appears, despite an abort angle of -5, shows that this angle is skipped.
    EXPECT_EQ(ownEntries(above, wrench), (std::vector<Entry>{{0x100, 414, 1.0, 10.0}}));
    EXPECT_EQ(ownEntries(with(0.5), wrench), (std::vector<Entry>{{0x100, 414, 1.0, 10.0}}));
}

TEST(ControlTorqueCheck, LooseningRules)
{
    const ToolParameters tool = toolWith(10.0);
    // Target, break-away and abort torque are overwritten for each case, so what counts from here
    // is the strategy, the torque window 1..9 and the abort angle.
    Scenario base;
    base.strategy = 1;
    base.target = 5.0;
    base.breakAway = 8.0;
    base.abortTorque = 10.0;
    base.maxTorque = 9.0;
    base.minTorque = 1.0;
    base.abortAngle = -50.0; // not tested under loosening
    struct Case {
        const char* what;
        double target, breakAway, abortTorque;
        std::vector<Entry> expected;
    };
    // The abort torque limit is min(1.1 x 10, 50) = 11, so 11.0 passes and 11.001 fails. The
    // break-away torque should lie between the monitored maximum of 9 and the smaller of T and the
    // abort torque. In the last case this range shrinks to 9..9.2 and 9.5 falls outside it. The
    // abort torque of 9.2 is itself below 9.5, the largest torque in use, which adds the second
    // entry.
    const Case cases[] = {
        {"all within", 5.0, 9.5, 10.5, {}},
        {"the abort torque may reach min(1.1 x T, RFL)", 5.0, 9.5, 11.0, {}},
        {"above 1.1 x T", 5.0, 9.5, 11.001, {{0x100, 401, 0.0, 11.0}}},
        {"a target above the break-away torque", 8.5, 8.0, 10.5, {{0x1, 414, 1.0, 8.0}, {0x1, 423, 9.0, 10.0}}},
        {"a break-away below its recommended minimum", 5.0, 8.0, 10.5, {{0x1, 423, 9.0, 10.0}}},
        {"an abort torque below the largest torque", 5.0, 9.5, 9.2, {{0x1, 423, 9.0, 9.2}, {0x1, 401, 9.5, 11.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario s = base;
        s.target = c.target;
        s.breakAway = c.breakAway;
        s.abortTorque = c.abortTorque;
        EXPECT_EQ(ownEntries(s, tool), c.expected);
    }
}

TEST(ControlTorqueCheck, TheWinchToolRefusesLooseningAndTheMonitoringsAreStillChecked)
{
    ToolParameters winch = toolWith(10.0, 2);
    winch.getItsToolCharacteristics().setIsToolKelvo2WithWinch(true);
    Scenario s;
    s.strategy = 1;
    // Far above the tool's 10, so an entry for parameter 414 would show up if the target were
    // still judged after the refusal.
    s.target = 500.0;
    int32_t flags = 0;
    // Has to exist before ownEntries runs, since the message is logged during the check.
    LogCapture log;
    EXPECT_EQ(ownEntries(s, winch, true, &flags), (std::vector<Entry>{{0x100000, 447, 0.0, 0.0}}));
    EXPECT_TRUE(log.contains("ControlTorque|L"));
    EXPECT_TRUE(log.contains("|ControlTorque::check|Loosening not authorized for ZARKO tool"));
    // The mask leaves room for bits that the monitorings may add to the same result.
    EXPECT_EQ(flags & 0x100000, 0x100000);
    // Under a tightening strategy the same tool is judged as any other.
    Scenario tightening = with(5.0);
    EXPECT_EQ(ownEntries(tightening, winch), std::vector<Entry>{});
}

TEST(ControlTorqueCheck, TheContextIsPlacedInEveryMonitoringBeforeItsCheck)
{
    const ToolParameters tool = toolWith(10.0);
    ControlTorque sc;
    sc.setRTargetTorque(5.0);
    sc.setRAbortTorque(11.0);
    sc.setRAbortAngle(720.0);
    sc.setRBreakAwayTorque(6.0);
    sc.getItsMonitoringTorque()->setRMaxTorque(9.0);
    sc.getItsMonitoringTorque()->setRMinTorque(2.0);
    sc.getItsMonitoringAngle()->setRAngleThreshold(1.5);
    auto* time = new MonitoringTime();
    sc.addItsAdditionalMonitoringCondition(time);
    CheckReport report;
    int32_t result = 0;
    sc.check(tool, spindleWith(50.0), result, report, false);
    // These values are read only after check, which copies them from the condition into its
    // monitorings. The angle monitoring receives the target torque and the abort limits.
    const MonitoringAngle& angle = *sc.getItsMonitoringAngle();
    EXPECT_EQ(angle.getRCtxTargetTorque(), 5.0);
    EXPECT_EQ(angle.getRCtxAbortAngle(), 720.0);
    EXPECT_EQ(angle.getRCtxAbortTorque(), 11.0);
    const MonitoringTorque& torque = *sc.getItsMonitoringTorque();
    EXPECT_EQ(torque.getRCtxBreakAwayTorque(), 6.0);
    // Comes from the neighbouring angle monitoring, where 1.5 was set above; the time monitoring
    // likewise receives the window 2..9 of the torque monitoring.
    EXPECT_EQ(torque.getRCtxAngleThreshold(), 1.5);
    EXPECT_EQ(torque.getRCtxAbortAngle(), 0.0) << "not placed in the torque monitoring";
    EXPECT_EQ(time->getRCtxMaxTorque(), 9.0);
    EXPECT_EQ(time->getRCtxMinTorque(), 2.0);
    EXPECT_EQ(time->getRCtxAbortAngle(), 720.0);
    EXPECT_EQ(time->getRCtxBreakAwayTorque(), 6.0);
    EXPECT_EQ(time->getRCtxAngleThreshold(), 1.5);
}

TEST(ControlTorqueCheck, DefaultsForATool)
{
    const ToolParameters tool = toolWith(40.0);
    // The second argument of setDefault must make no difference to the values below, so both
    // settings share one set of expectations.
    for (bool flag : {false, true}) {
        TighteningStrategy strategy(0);
        auto* sc = new ControlTorque();
        sc->setItsStrategy(&strategy);
        // Set before setDefault so that the later assertion can tell an untouched value from one
        // that was reset.
        sc->setResetNbPulses(false);
        // Added before setDefault, because the defaults are passed on to the monitorings already
        // in the list; the maximum time of 600 shows it.
        auto* time = new MonitoringTime();
        sc->addItsAdditionalMonitoringCondition(time);
        sc->setDefault(tool, flag);
        EXPECT_EQ(sc->getRAbortAngle(), 1000.0);
        EXPECT_EQ(sc->getRAbortTorque(), 40.0);
        // Half of the tool's maximum torque, 40 / 2 = 20, while the abort torque takes the full
        // 40.
        EXPECT_EQ(sc->getRTargetTorque(), 20.0);
        EXPECT_EQ(sc->getRHoldTime(), 0.0);
        EXPECT_FALSE(sc->getResetNbPulses()) << "not a default of the tool";
        EXPECT_EQ(sc->getItsMonitoringAngle()->getRAngleThreshold(), 2.0);
        EXPECT_EQ(sc->getRBreakAwayTorque(), 2.0) << "follows the angle monitoring's threshold";
        EXPECT_FALSE(sc->getItsMonitoringAngle()->getBLatchThreshold());
        EXPECT_EQ(sc->getItsMonitoringAngle()->getRMaxAngle(), 200.0);
        EXPECT_EQ(time->getRMaxTime(), 600.0);
    }
    // Built without a strategy, unlike the conditions in the loop, and here the latch of the
    // threshold ends up on instead of off.
    ControlTorque wrenchTorque;
    wrenchTorque.setDefault(toolWith(40.0, 8), false);
    EXPECT_EQ(wrenchTorque.getItsMonitoringAngle()->getRMaxAngle(), 180.0);
    EXPECT_EQ(wrenchTorque.getItsMonitoringAngle()->getRMinAngle(), 45.0);
    EXPECT_EQ(wrenchTorque.getItsMonitoringAngle()->getRAngleThreshold(), 4.0);
    EXPECT_EQ(wrenchTorque.getItsMonitoringAngle()->getTEnumAngleMonitoring(), -1);
    EXPECT_TRUE(wrenchTorque.getItsMonitoringAngle()->getBLatchThreshold()) << "no strategy";
}
