/*
 * Checks which limits the two combined torque and angle controls apply to their targets and
 * aborts. Each case starts from values that pass, changes what it is about, runs the control's
 * check under a strategy and compares the remaining report entries as a whole list. The and
 * control judges targets and aborts, the or control its targets alone. A last test covers default
 * values, identity between the two classes and the parameter ids each one accepts.
 */
#include "ConditionsTestSupport.h"

#include "conditions/CheckReport.h"
#include "conditions/ControlTorqueANDAngle.h"
#include "conditions/ControlTorqueORAngle.h"
#include "pset/TighteningStrategy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace conditionstest;

namespace {

// These values pass for step kind 0: the abort torque 21 is above the tool's 20 but below 1.1 x 20
// = 22, and the abort angle 400 is above the window's 360.
struct Values {
    double targetTorque = 10.0;
    double targetAngle = 90.0;
    double abortTorque = 21.0;
    double abortAngle = 400.0;
};

// The control's own entries (ids 400, 401, 404, 414) under a tightening strategy of the given step kind, with a
// tool of maximum torque 20, a remove-fastener limit of 30, a torque window 2..20 and an angle window 30..360.
template <typename C>
std::vector<Entry> ownEntries(const Values& v, int32_t stepKind = 0, bool reportOk = false)
{
    TighteningStrategy strategy(stepKind);
    auto* sc = new C();
    sc->setItsStrategy(&strategy);
    sc->setRTargetTorque(v.targetTorque);
    sc->setRTargetAngle(v.targetAngle);
    sc->setRAbortTorque(v.abortTorque);
    sc->setRAbortAngle(v.abortAngle);
    sc->getItsMonitoringTorque()->setRMaxTorque(20.0);
    sc->getItsMonitoringTorque()->setRMinTorque(2.0);
    sc->getItsMonitoringAngle()->setRMaxAngle(360.0);
    sc->getItsMonitoringAngle()->setRMinAngle(30.0);
    CheckReport report;
    int32_t result = 0;
    sc->check(toolWith(20.0), spindleWith(30.0), result, report, reportOk);
    std::vector<Entry> entries = entriesOf(report);
    // The check runs over the whole control, so entries of other ids are dropped here. remove_if
    // keeps the order of the rest, which means the expected lists also fix the order of reporting.
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const Entry& e) {
                                     return e.parameterId != 400 && e.parameterId != 401 && e.parameterId != 404
                                            && e.parameterId != 414;
                                 }),
                  entries.end());
    return entries;
}

Values with(void (*change)(Values&))
{
    Values v;
    change(v);
    return v;
}

} // namespace

TEST(TorqueAndAngleCheck, TheAndControlChecksTargetsAndAborts)
{
    struct Case {
        const char* what;
        Values values;
        int32_t stepKind;
        std::vector<Entry> expected;
    };
    // In this table torques give 0x1 or 0x100 and angles 0x2 or 0x200. A target torque of 20.5
    // breaks the limit of 20 for step kind 0, but for kind 8 it only leaves the range 0.15 x 20 =
    // 3 to 20. An abort angle of 300 is measured against the angle window's maximum of 360, not
    // against the target of 90.
    const Case cases[] = {
        {"all within", Values(), 0, {}},
        {"a target torque above the tool",
         with([](Values& v) { v.targetTorque = 20.5; }),
         0,
         {{0x100, 414, 0.001, 20.0}}},
        {"an external-tool step has no mandatory torque maximum",
         with([](Values& v) { v.targetTorque = 20.5; }),
         8,
         {{0x1, 414, 3.0, 20.0, 21}}},
        {"a target angle above the abort angle",
         with([](Values& v) { v.targetAngle = 380.0; }),
         0,
         {{0x2, 404, 30.0, 360.0}}},
        {"a target angle below 0.1", with([](Values& v) { v.targetAngle = 0.0; }), 0, {{0x200, 404, 0.1, 99999.0}}},
        {"an abort angle below the target",
         with([](Values& v) { v.abortAngle = 300.0; }),
         0,
         {{0x2, 400, 360.0, 99999.0}}},
        {"an abort torque above 1.1 x T",
         with([](Values& v) { v.abortTorque = 22.001; }),
         0,
         {{0x100, 401, 0.001, 22.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ownEntries<ControlTorqueANDAngle>(c.values, c.stepKind), c.expected);
    }
}

TEST(TorqueAndAngleCheck, TheOrControlChecksOnlyItsTargets)
{
    struct Case {
        const char* what;
        Values values;
        std::vector<Entry> expected;
    };
    // These cases run with step kind 8, yet 20.002 still gives 0x100 here, where the and control
    // gives 0x1 for 20.5. A torque of 2.5 is inside the window from 2 but below 0.15 x 20 = 3.
    const Case cases[] = {
        {"aborts are not tested",
         with([](Values& v) {
             v.abortTorque = -5.0;
             v.abortAngle = -5.0;
         }),
         {}},
        {"a target torque above the torque window",
         with([](Values& v) { v.targetTorque = 20.002; }),
         {{0x100, 414, 0.001, 20.0}}},
        {"a target torque below 0.15 x T", with([](Values& v) { v.targetTorque = 2.5; }), {{0x1, 414, 3.0, 20.0, 21}}},
        {"a target angle above the angle window",
         with([](Values& v) { v.targetAngle = 380.0; }),
         {{0x2, 404, 30.0, 360.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ownEntries<ControlTorqueORAngle>(c.values, 8), c.expected);
    }
    // With reportOk set, passed checks are entered too, with code 0. Only the two targets appear,
    // which again shows that the aborts are not judged.
    EXPECT_EQ(ownEntries<ControlTorqueORAngle>(Values(), 0, true),
              (std::vector<Entry>{{0, 414, 0.001, 20.0}, {0, 404, 0.1, 99999.0}}));
}

TEST(TorqueAndAngleCheck, DefaultsIdentityAndParameterIds)
{
    ControlTorqueANDAngle andControl;
    ControlTorqueORAngle orControl;
    for (StopCondition* sc : {static_cast<StopCondition*>(&andControl), static_cast<StopCondition*>(&orControl)})
        sc->setDefault(toolWith(40.0), false);
    EXPECT_EQ(andControl.getRTargetAngle(), 150.0);
    EXPECT_EQ(andControl.getRTargetTorque(), 20.0);
    EXPECT_EQ(andControl.getRAbortTorque(), 40.0);
    EXPECT_EQ(andControl.getRAbortAngle(), 1000.0);
    // The defaults set the hold time to 0, although a newly made control starts with 0.5.
    EXPECT_EQ(andControl.getRHoldTime(), 0.0);
    EXPECT_FALSE(andControl.isIdentical(&orControl)) << "never identical across the two classes";

    LogCapture log;
    EXPECT_TRUE(andControl.findAndSet(401, 12.0));
    // The or control still has an abort torque with a setter; it just cannot be reached by this
    // id.
    EXPECT_FALSE(orControl.findAndSet(401, 12.0)) << "no abort torque id in the or control";
    EXPECT_FALSE(andControl.findAndSet(402, 1.0));
    EXPECT_TRUE(log.contains("ControlTorqueORAngle|L")) << log.text();
    EXPECT_TRUE(log.contains("|findAndSet|unable to find 402"));
    double value = 0.0;
    EXPECT_TRUE(orControl.find(441, value));
    orControl.setBSynchronisation(true);
    EXPECT_TRUE(orControl.isSynchronised());
}
