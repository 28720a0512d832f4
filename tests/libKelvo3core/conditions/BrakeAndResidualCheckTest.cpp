/*
 * Checks three stop conditions, brake rundown, braking and residual torque angle, by giving them
 * limits and comparing what their check reports, flags and logs. A helper builds a condition with
 * its strategy, tool and spindle, runs the check and keeps the entries of interest, so most cases
 * are one row of a table. The last tests work on the conditions directly, to see which context
 * values reach the monitorings, which defaults are set and when two conditions are identical.
 */
#include "ConditionsTestSupport.h"

#include "conditions/CheckReport.h"
#include "conditions/ControlBrakeRundown.h"
#include "conditions/ControlBraking.h"
#include "conditions/ControlResidualTorqueAngle.h"
#include "conditions/MonitoringTime.h"
#include "pset/BrakeStrategy.h"
#include "pset/ResidualTorqueAngleStrategy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace conditionstest;

namespace {

enum Kind { Rundown, Braking, Residual };

std::unique_ptr<StopCondition> make(Kind kind)
{
    switch (kind) {
    case Rundown:
        return std::make_unique<ControlBrakeRundown>();
    case Braking:
        return std::make_unique<ControlBraking>();
    // Covers Residual, and gives the function a return value on every path.
    default:
        return std::make_unique<ControlResidualTorqueAngle>();
    }
}

// Keeps the flags written by the check apart from the codes gathered from the report, so that a
// test can compare the two.
struct Checked {
    std::vector<Entry> own; // the entries of ids 400, 401 and 404
    int32_t flags = 0;
    int32_t codes = 0; // of all entries
};

// Checks a stop condition of that kind, owned by its strategy, with abort torque, abort angle and (rundown)
// target angle against a tool of maximum torque 10 and a remove-fastener limit.
Checked check(Kind kind, double abortTorque, double angle, double removeLimit = 50.0, bool sixteenBits = false,
              bool reportOk = false)
{
    std::unique_ptr<Strategy> strategy;
    if (kind == Residual)
        strategy = std::make_unique<ResidualTorqueAngleStrategy>();
    else
        strategy = std::make_unique<BrakeStrategy>();
    // The raw pointer gives up local ownership because the strategy is to own the condition; the
    // strategy therefore has to live until the check is done.
    StopCondition* sc = make(kind).release();
    sc->setItsStrategy(strategy.get());
    sc->setRAbortTorque(abortTorque);
    sc->setRAbortAngle(angle);
    // Only the rundown has a target angle. It gets the same value as the abort angle, so one table
    // column serves all three kinds.
    if (auto* rundown = dynamic_cast<ControlBrakeRundown*>(sc))
        rundown->setRTargetAngle(angle);
    ToolParameters tool = toolWith(10.0);
    tool.getItsToolCharacteristics().setIsLimitedTo16BitValues(sixteenBits);
    CheckReport report;
    Checked out;
    sc->check(tool, spindleWith(removeLimit), out.flags, report, reportOk);
    for (const Entry& e : entriesOf(report)) {
        // Collected before the filter on the ids, because the flags cover the entries of other
        // parameters as well.
        out.codes |= e.code;
        if (e.parameterId == 400 || e.parameterId == 401 || e.parameterId == 404)
            out.own.push_back(e);
    }
    return out;
}

} // namespace

// The torque maximum is the lower of 1.1 times the tool's maximum and the remove-fastener limit;
// the angle maximum is 99999, or 65535 for a 16-bit tool. Values below zero raise no finding.
TEST(BrakeAndResidualCheck, AbortTorqueAndAnglesAgainstTheirMaxima)
{
    struct Case {
        const char* what;
        Kind kind;
        double abortTorque;
        double angle; // the rundown's target angle, the braking's abort angle
        double removeLimit;
        bool sixteenBits;
        std::vector<Entry> expected;
    };
    // With a tool maximum of 10 the bound is 11, so 11.0 passes and 11.002 does not. A remove
    // limit of 8 takes its place and rejects 8.5. For a 16-bit tool 65535.04 still counts as
    // 65535, while 65535.1 is above it. An entry holds code, parameter id, minimum and maximum.
    const Case cases[] = {
        {"rundown: 1.1 x T passes", Rundown, 11.0, 150.0, 50.0, false, {}},
        {"rundown: above 1.1 x T", Rundown, 11.002, 150.0, 50.0, false, {{0x100, 401, 0.0, 11.0}}},
        {"rundown: the remove-fastener limit is lower", Rundown, 8.5, 150.0, 8.0, false, {{0x100, 401, 0.0, 8.0}}},
        {"rundown: no lower bounds", Rundown, -3.0, -90.0, 50.0, false, {}},
        {"rundown: a 16-bit tool, rounded to its limit", Rundown, 5.0, 65535.04, 50.0, true, {}},
        {"rundown: a 16-bit tool, above", Rundown, 5.0, 65535.1, 50.0, true, {{0x200, 404, 0.0, 65535.0}}},
        {"rundown: both", Rundown, 12.0, 100000.0, 50.0, false, {{0x100, 401, 0.0, 11.0}, {0x200, 404, 0.0, 99999.0}}},
        {"braking: above 1.1 x T", Braking, 11.002, 1000.0, 50.0, false, {{0x100, 401, 0.0, 11.0}}},
        {"braking: an abort angle above the limit", Braking, 5.0, 99999.1, 50.0, false, {{0x200, 400, 0.0, 99999.0}}},
        {"braking: no lower bounds", Braking, 0.0, -5.0, 50.0, false, {}},
        {"residual: no test of its own", Residual, 1000.0, -5.0, 1.0, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Checked got = check(c.kind, c.abortTorque, c.angle, c.removeLimit, c.sixteenBits);
        EXPECT_EQ(got.own, c.expected);
        // For the row with both findings this means 0x100 | 0x200, that is 0x300.
        EXPECT_EQ(got.flags, got.codes) << "the codes of the entries, and only those";
    }
}

// With reportOk set, a value within its limits gives an entry with code 0 that still carries the
// maximum it was compared with. The residual control adds none, having no test of its own on these
// parameters.
TEST(BrakeAndResidualCheck, PassingValuesAreReportedOnRequest)
{
    EXPECT_EQ(check(Rundown, 5.0, 150.0, 50.0, false, true).own,
              (std::vector<Entry>{{0, 401, 0.0, 11.0}, {0, 404, 0.0, 99999.0}}));
    EXPECT_EQ(check(Braking, 5.0, 1000.0, 50.0, true, true).own,
              (std::vector<Entry>{{0, 401, 0.0, 11.0}, {0, 400, 0.0, 65535.0}}));
    EXPECT_EQ(check(Residual, 5.0, 1000.0, 50.0, false, true).own, std::vector<Entry>{});
}

TEST(BrakeAndResidualCheck, FindingsAreLoggedAtErrorWhenTheLevelLetsThem)
{
    {
        LogCapture log;
        check(Rundown, 11.002, 100000.0);
        EXPECT_TRUE(hasLogLine(log.text(), Loggable::ERROR, "ControlBrakeRundown", "ControlBrakeRundown::check",
                               "AbortTorque: 11.002 should be <= 11"));
        EXPECT_TRUE(hasLogLine(log.text(), Loggable::ERROR, "ControlBrakeRundown", "ControlBrakeRundown::check",
                               "TargetAngle: 100000 should be <= 99999"));
    }
    {
        LogCapture log;
        // The message shows the value rounded, 99999.16 as 99999.2, and the comparison still finds
        // it above 99999.
        check(Braking, 5.0, 99999.16);
        EXPECT_TRUE(hasLogLine(log.text(), Loggable::ERROR, "ControlBraking", "ControlBraking::check",
                               "AbortAngle: 99999.2 should be <= 99999"))
            << log.text();
    }
    // Lowers the log level until the end of the test: the finding must still be in the report
    // while the log stays empty.
    LogLevelScope quiet(1);
    LogCapture log;
    EXPECT_EQ(check(Braking, 20.0, 1000.0).own.size(), 1u);
    EXPECT_EQ(log.text(), "");
}

TEST(BrakeAndResidualCheck, TheMonitoringsReceiveTheirContext)
{
    // Angle monitoring, torque monitoring, listed condition: abort angle, abort torque, target angle, angle
    // threshold (-5 where a class hands nothing over).
    struct Case {
        Kind kind;
        double angle[3];
        double torque[2];
        double listed[4];
    };
    // The angle monitoring receives both abort limits, and the target angle from the rundown only.
    // The torque monitoring receives the abort torque, and the angle threshold from the residual
    // control only. The listed condition receives everything its class hands over.
    const Case cases[] = {
        {Rundown, {300.0, 9.0, 120.0}, {9.0, -5.0}, {300.0, 9.0, 120.0, -5.0}},
        {Braking, {300.0, 9.0, -5.0}, {9.0, -5.0}, {300.0, 9.0, -5.0, -5.0}},
        {Residual, {300.0, 9.0, -5.0}, {9.0, 7.0}, {300.0, 9.0, -5.0, 7.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        std::unique_ptr<StopCondition> sc = make(c.kind);
        sc->setRAbortAngle(300.0);
        sc->setRAbortTorque(9.0);
        if (auto* rundown = dynamic_cast<ControlBrakeRundown*>(sc.get()))
            rundown->setRTargetAngle(120.0);
        sc->getItsMonitoringAngle()->setRAngleThreshold(7.0);
        // The raw pointer is kept beside the one given to the condition, so that the context can
        // be read back after the check.
        auto* listed = new MonitoringTime();
        sc->addItsAdditionalMonitoringCondition(listed);
        for (MonitoringCondition* m : {static_cast<MonitoringCondition*>(sc->getItsMonitoringAngle()),
                                       static_cast<MonitoringCondition*>(sc->getItsMonitoringTorque()),
                                       static_cast<MonitoringCondition*>(listed)}) {
            // Differs from every value set above, so a field that still reads -5 was not written.
            // Filling the fields after the setters also proves that it is the check that hands the
            // context over.
            m->setRCtxAbortAngle(-5.0);
            m->setRCtxAbortTorque(-5.0);
            m->setRCtxTargetAngle(-5.0);
            m->setRCtxAngleThreshold(-5.0);
        }
        CheckReport report;
        int32_t flags = 0;
        sc->check(toolWith(10.0), spindleWith(50.0), flags, report, false);
        const MonitoringAngle& a = *sc->getItsMonitoringAngle();
        EXPECT_EQ(a.getRCtxAbortAngle(), c.angle[0]);
        EXPECT_EQ(a.getRCtxAbortTorque(), c.angle[1]);
        EXPECT_EQ(a.getRCtxTargetAngle(), c.angle[2]);
        const MonitoringTorque& t = *sc->getItsMonitoringTorque();
        EXPECT_EQ(t.getRCtxAbortTorque(), c.torque[0]);
        EXPECT_EQ(t.getRCtxAngleThreshold(), c.torque[1]);
        EXPECT_EQ(listed->getRCtxAbortAngle(), c.listed[0]);
        EXPECT_EQ(listed->getRCtxAbortTorque(), c.listed[1]);
        EXPECT_EQ(listed->getRCtxTargetAngle(), c.listed[2]);
        EXPECT_EQ(listed->getRCtxAngleThreshold(), c.listed[3]);
    }
}

TEST(BrakeAndResidualCheck, DefaultsAndIdentity)
{
    const ToolParameters tool = toolWith(40.0);
    ControlBrakeRundown rundown;
    ControlBraking braking;
    ControlResidualTorqueAngle residual;
    for (StopCondition* sc : {static_cast<StopCondition*>(&rundown), static_cast<StopCondition*>(&braking),
                              static_cast<StopCondition*>(&residual)}) {
        // Neither 7 nor 3 is a default expected below, so a limit that still has its value was
        // left alone by setDefault.
        sc->setRAbortAngle(7.0);
        sc->setRAbortTorque(3.0);
        sc->setDefault(tool, false);
    }
    EXPECT_EQ(rundown.getRTargetAngle(), 150.0);
    // The default abort torque is the tool's maximum itself, 40, without the factor 1.1 that the
    // check allows.
    EXPECT_EQ(rundown.getRAbortTorque(), 40.0);
    EXPECT_EQ(rundown.getRAbortAngle(), 7.0) << "the rundown keeps its abort angle";
    EXPECT_EQ(braking.getRAbortTorque(), 40.0);
    EXPECT_EQ(braking.getRAbortAngle(), 1000.0);
    EXPECT_EQ(residual.getRAbortTorque(), 3.0) << "the residual control keeps both abort limits";
    EXPECT_EQ(residual.getRAbortAngle(), 7.0);

    ControlBrakeRundown other(rundown);
    EXPECT_TRUE(rundown.isIdentical(&other));
    // Changes nothing but the rundown's own field, so the comparison must look beyond the limits
    // shared by all stop conditions.
    other.setRTargetAngle(151.0);
    EXPECT_FALSE(rundown.isIdentical(&other));
    // Has the same abort angle and torque as the residual control, which leaves the class as the
    // difference that isIdentical must notice.
    ControlBraking sameBase;
    sameBase.setRAbortAngle(7.0);
    sameBase.setRAbortTorque(3.0);
    ControlResidualTorqueAngle residualCopy(residual);
    EXPECT_TRUE(residual.isIdentical(&residualCopy));
    EXPECT_FALSE(residual.isIdentical(&sameBase)) << "never identical to another class";
    EXPECT_FALSE(residual.isIdentical(nullptr));
}
