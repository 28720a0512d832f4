/*
 * Runs the check of an angle-controlled stop condition and of its zero-torque variant with
 * different tools, strategies and limits, and compares the entries left in the report. ownEntries
 * builds a condition with fixed monitoring windows, calls check once and keeps only the control's
 * own parameters, so findings of the monitorings do not disturb the comparison. The zero-torque
 * test builds its condition itself because it also needs the log and a torque-rate finding.
 * Defaults, lookup by parameter id and copying are tested on conditions that have no strategy.
 */
#include "ConditionsTestSupport.h"

#include "conditions/CheckReport.h"
#include "conditions/ControlAngle.h"
#include "conditions/ControlZeroTorqueAngle.h"
#include "conditions/MonitoringTorqueRatio.h"
#include "pset/LooseningStrategy.h"
#include "pset/TighteningStrategy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace conditionstest;

namespace {

// The control's own entries (401, 404, 447) with a torque window 2..12, an angle window 30..360 and an angle
// threshold of 1, a remove-fastener limit of 30.
std::vector<Entry> ownEntries(bool loosening, double abortTorque, double targetAngle, const ToolParameters& tool,
                              int32_t stepKind = 0)
{
    // Held through the base class so that either kind fits; stepKind matters only for a tightening
    // strategy. The condition gets a raw pointer to it, so it has to outlive the call to check.
    std::unique_ptr<Strategy> strategy;
    if (loosening)
        strategy = std::make_unique<LooseningStrategy>();
    else
        strategy = std::make_unique<TighteningStrategy>(stepKind);
    auto* sc = new ControlAngle();
    sc->setItsStrategy(strategy.get());
    sc->setRAbortTorque(abortTorque);
    sc->setRTargetAngle(targetAngle);
    sc->setRAbortAngle(-1.0); // not tested by this class
    sc->getItsMonitoringTorque()->setRMaxTorque(12.0);
    sc->getItsMonitoringTorque()->setRMinTorque(2.0);
    sc->getItsMonitoringAngle()->setRMaxAngle(360.0);
    sc->getItsMonitoringAngle()->setRMinAngle(30.0);
    sc->getItsMonitoringAngle()->setRAngleThreshold(1.0);
    CheckReport report;
    int32_t result = 0;
    sc->check(tool, spindleWith(30.0), result, report, false);
    std::vector<Entry> entries = entriesOf(report);
    // The monitorings write into the same report under other parameter ids. Removing those keeps
    // the order of the rest, which the vector comparison depends on.
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const Entry& e) {
                                     return e.parameterId != 401 && e.parameterId != 404 && e.parameterId != 447;
                                 }),
                  entries.end());
    return entries;
}

} // namespace

TEST(ControlAngleCheck, AbortTorqueByStrategyAndTargetAngle)
{
    const ToolParameters tool = toolWith(20.0);
    // The winch case needs both the family 2 and the winch flag set on the next line; family 8
    // below stands for the digital wrench.
    ToolParameters winch = toolWith(20.0, 2);
    winch.getItsToolCharacteristics().setIsToolKelvo2WithWinch(true);
    const ToolParameters wrench = toolWith(20.0, 8);
    struct Case {
        const char* what;
        bool loosening;
        double abortTorque, targetAngle;
        const ToolParameters* tool;
        int32_t stepKind;
        std::vector<Entry> expected;
    };
    // Each expected entry is code, parameter id, minimum, maximum. An abort torque of 20.5 exceeds
    // the tool's 20 and gives the error 0x100 with the range 0.001..20. A value of 10 lies inside
    // that range but under the monitored maximum of 12, so it gives only the warning 0x1 with
    // 12..20. A target angle of 400 outside 30..360 is the warning 0x2 in the loosening case, but
    // the error 0x200 for the wrench.
    const Case cases[] = {
        {"all within", false, 15.0, 90.0, &tool, 0, {}},
        {"an abort torque above the usable torque", false, 20.5, 90.0, &tool, 0, {{0x100, 401, 0.001, 20.0}}},
        {"an external-tool step has no mandatory maximum", false, 20.5, 90.0, &tool, 8, {}},
        {"an abort torque below the torque window", false, 10.0, 90.0, &tool, 0, {{0x1, 401, 12.0, 20.0}}},
        {"loosening: the angle threshold joins the recommended minimum",
         true,
         11.0,
         90.0,
         &tool,
         0,
         {{0x1, 401, 12.0, 20.0}}},
        {"loosening with the winch tool is refused, the target angle is still judged",
         true,
         50.0,
         400.0,
         &winch,
         0,
         {{0x100000, 447, 0.0, 0.0}, {0x2, 404, 30.0, 360.0}}},
        {"a digital wrench: no abort torque, the angle window is mandatory",
         false,
         -5.0,
         400.0,
         &wrench,
         0,
         {{0x200, 404, 30.0, 360.0}}},
        {"a target angle below 0.1", false, 15.0, 0.0, &tool, 0, {{0x200, 404, 0.1, 99999.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ownEntries(c.loosening, c.abortTorque, c.targetAngle, *c.tool, c.stepKind), c.expected);
    }
}

TEST(ControlAngleCheck, DefaultsAndParameterIds)
{
    ControlAngle sc;
    sc.setDefault(toolWith(40.0), false);
    EXPECT_EQ(sc.getRTargetAngle(), 150.0);
    EXPECT_EQ(sc.getRAbortAngle(), 1000.0);
    EXPECT_EQ(sc.getRAbortTorque(), 40.0);
    // The same object is reused, so this call also shows that new defaults replace earlier ones:
    // the target angle goes from 150 to 90.
    sc.setDefault(toolWith(40.0, 8), true);
    EXPECT_EQ(sc.getRTargetAngle(), 90.0);
    EXPECT_EQ(sc.getItsMonitoringAngle()->getRMaxAngle(), 180.0);

    // No abort angle id and no log; a torque ratio in the list is searched by this class.
    auto* ratio = new MonitoringTorqueRatio();
    // The condition keeps this very object in its list, which is why the value written by
    // findAndSet can be read through ratio afterwards.
    sc.addItsAdditionalMonitoringCondition(ratio);
    LogCapture log;
    EXPECT_FALSE(sc.findAndSet(400, 5.0));
    EXPECT_TRUE(sc.findAndSet(555, 0.25));
    EXPECT_EQ(ratio->getRTorqueRatioLimit(), 0.25);
    EXPECT_EQ(log.text(), "");
}

TEST(ControlAngleCheck, ZeroTorqueAngleCalculationAngleAndWinchTool)
{
    const ToolParameters tool = toolWith(20.0);
    ToolParameters winch = toolWith(20.0, 2);
    winch.getItsToolCharacteristics().setIsToolKelvo2WithWinch(true);
    struct Case {
        const char* what;
        double calcAngle;
        const ToolParameters* tool;
        std::vector<Entry> expected; // entries of 446 and 447, in order
        const char* logged;
    };
    // The calculation angle yields at most one entry. 360.1 exceeds both the target angle of 90
    // and the window's maximum, yet only the window is reported. Its entry keeps the bound 360.04,
    // while the log text shows it as 360.
    const Case cases[] = {
        {"equal to the target angle passes", 90.0, &tool, {}, ""},
        {"0.1 above the target angle",
         90.1,
         &tool,
         {{0x200, 446, 0.0, 90.0}},
         "torque rate calc angle: 90.1 should be < 90"},
        {"above the angle window, bounds unrounded",
         360.1,
         &tool,
         {{0x200, 446, 0.0, 360.04}},
         "torque rate calc angle: 360.1 should be <= 360"},
        {"negative", -0.1, &tool, {{0x200, 446, 0.0, 90.0}}, "torque rate calc angle: -0.1 should be >= 0"},
        {"the winch tool: refused, the calculation angle not judged",
         -5.0,
         &winch,
         {{0x100000, 447, 0.0, 0.0}},
         "Tightening Step not authorized for ZARKO tool"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TighteningStrategy strategy(0);
        auto* sc = new ControlZeroTorqueAngle();
        sc->setItsStrategy(&strategy);
        sc->setRAbortTorque(15.0);
        sc->setRTargetAngle(90.0);
        sc->setRTorqueRateCalcAngle(c.calcAngle);
        sc->getItsMonitoringTorque()->setRMaxTorque(12.0);
        sc->getItsMonitoringTorque()->setRMinTorque(2.0);
        sc->getItsMonitoringAngle()->setRMaxAngle(360.04);
        sc->getItsMonitoringAngle()->setRMinAngle(30.0);
        // Zero samples provoke an entry with parameter id 548, which serves as a sign that the
        // torque-rate monitoring was reached.
        sc->getItsMonitoringTorqueRate()->setUiTorqueRateSamplesNb(0); // a finding of the torque-rate monitoring
        LogLevelScope level(2);
        LogCapture log;
        CheckReport report;
        int32_t result = 0;
        sc->check(*c.tool, spindleWith(30.0), result, report, false);
        std::vector<Entry> own;
        bool rateChecked = false;
        for (const Entry& e : entriesOf(report)) {
            if (e.parameterId == 446 || e.parameterId == 447)
                own.push_back(e);
            rateChecked = rateChecked || e.parameterId == 548;
        }
        EXPECT_EQ(own, c.expected);
        // Comparing addresses tells the two tools apart: the ordinary tool must have its torque
        // rate checked, whereas the refusal of the winch tool leaves that check out.
        EXPECT_EQ(rateChecked, c.tool == &tool);
        if (*c.logged != '\0') {
            EXPECT_TRUE(log.contains(c.logged)) << log.text();
        }
    }

    // Defaults, link and comparison.
    ControlZeroTorqueAngle z;
    EXPECT_EQ(z.getType(), 9);
    EXPECT_EQ(z.getItsMonitoringTorqueRate()->getItsStopCondition(), &z);
    z.setDefault(tool, false);
    EXPECT_EQ(z.getRTorqueRateCalcAngle(), 100.0);
    EXPECT_EQ(z.getRTargetAngle(), 150.0);
    EXPECT_EQ(z.getRAbortAngle(), 1000.0);
    ControlZeroTorqueAngle copy(z);
    // The copy's monitoring has to point back to the copy. A link taken over from z would tie it
    // to another object, and would dangle once z is gone.
    EXPECT_EQ(copy.getItsMonitoringTorqueRate()->getItsStopCondition(), &copy);
    EXPECT_TRUE(copy.isIdentical(&z));
    // A change in the nested monitoring alone must make the conditions differ, so the comparison
    // has to descend into it.
    copy.getItsMonitoringTorqueRate()->setUiTorqueRateBackAngle(61);
    EXPECT_FALSE(copy.isIdentical(&z));
}
