#include "ConditionsTestSupport.h"

#include "conditions/CheckReport.h"
#include "conditions/Monitoring2ndPartAngle.h"
#include "conditions/MonitoringCurrent.h"
#include "conditions/MonitoringPulses.h"
#include "conditions/MonitoringRundownAngle.h"

#include <gtest/gtest.h>

#include <vector>

using namespace conditionstest;

namespace {

template <typename M>
std::vector<Entry> entriesOfCheck(M& m, const ToolParameters& tool, double removeLimit, bool reportOk = false)
{
    CheckReport report;
    int32_t result = 0;
    m.check(tool, spindleWith(removeLimit), result, report, reportOk);
    int32_t expected = 0;
    for (const Entry& e : entriesOf(report))
        expected |= e.code;
    EXPECT_EQ(result, expected);
    return entriesOf(report);
}

} // namespace

TEST(MonitoringCurrentCheck, TheModeSelectsThePair)
{
    const ToolParameters cabled = toolWith(20.0);
    const ToolParameters battery = toolWith(20.0, 5);
    struct Case {
        const char* what;
        const ToolParameters* tool;
        int32_t mode;
        double maxCurrent, minCurrent, threshold, tolerance;
        std::vector<Entry> expected;
    };
    // The owner's torque window is 10..30 (sum 40): threshold warnings at 6 and 12.
    const Case cases[] = {
        {"currents within", &cabled, 0, 60.0, 0.0, 0.0, 0.0, {}},
        {"a cabled tool stops at 60 A", &cabled, 0, 60.1, 0.0, 0.0, 0.0, {{0x400, 518, 0.0, 60.0}}},
        {"a battery tool at 100 A", &battery, 0, 100.0, 0.0, 0.0, 0.0, {}},
        {"crossed currents", &cabled, 0, 20.0, 30.0, 0.0, 0.0, {{0x10, 518, 30.0, 60.0}, {0x10, 519, 0.0, 20.0}}},
        {"a negative minimum", &cabled, 0, 20.0, -1.0, 0.0, 0.0, {{0x400, 519, 0.0, 60.0}}},
        {"threshold and tolerance within", &cabled, 1, 0.0, 0.0, 8.0, 5.0, {}},
        {"a threshold above 0.3 x the window", &cabled, 1, 0.0, 0.0, 12.5, 5.0, {{0x1, 516, 6.0, 12.0}}},
        {"a threshold below 0.15 x the window", &cabled, 1, 0.0, 0.0, 5.0, 5.0, {{0x1, 516, 6.0, 12.0}}},
        {"a threshold above the tool",
         &cabled,
         1,
         0.0,
         0.0,
         21.0,
         21.0,
         {{0x100, 516, 0.0, 20.0}, {0x100, 517, 0.0, 20.0}}},
        {"another mode tests nothing", &cabled, 2, -5.0, -5.0, -5.0, -5.0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MonitoringCurrent m;
        m.setTEnumCurrentMode(c.mode);
        m.setRMaxCurrent(c.maxCurrent);
        m.setRMinCurrent(c.minCurrent);
        m.setRCurrentThreshold(c.threshold);
        m.setRCurrentTolerance(c.tolerance);
        m.setRCtxMaxTorque(30.0);
        m.setRCtxMinTorque(10.0);
        EXPECT_EQ(entriesOfCheck(m, *c.tool, 50.0), c.expected);
    }
}

TEST(MonitoringRundownAngleCheck, FourGroupsAlwaysRun)
{
    struct Case {
        const char* what;
        double removeLimit, threshold, complete, minAngle, maxAngle;
        std::vector<Entry> expected;
    };
    const Case cases[] = {
        {"crossed angles give one finding each",
         50.0,
         1.0,
         2.0,
         250.0,
         200.0,
         {{0x200, 558, 0.0, 200.0}, {0x200, 557, 250.0, 99999.0}}},
        {"a complete torque below the threshold", 50.0, 3.0, 2.0, 100.0, 200.0, {{0x100, 560, 3.0, 10.0}}},
        {"equal torques pass", 50.0, 2.0, 2.0, 100.0, 200.0, {}},
        {"the remove-fastener limit bounds the complete torque, not the threshold",
         5.0,
         6.0,
         6.0,
         100.0,
         200.0,
         {{0x100, 560, 6.0, 5.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MonitoringRundownAngle m;
        m.setRRundownAngleThreshold(c.threshold);
        m.setRRundownCompleteTorque(c.complete);
        m.setRRundownMinAngle(c.minAngle);
        m.setRRundownMaxAngle(c.maxAngle);
        EXPECT_EQ(entriesOfCheck(m, toolWith(10.0), c.removeLimit), c.expected);
    }
    MonitoringRundownAngle defaults;
    defaults.setDefault(toolWith(20.0), false);
    EXPECT_EQ(
        entriesOfCheck(defaults, toolWith(20.0), 2.0, true),
        (std::vector<Entry>{{0, 559, 0.0, 20.0}, {0, 560, 1.0, 2.0}, {0, 558, 0.0, 200.0}, {0, 557, 100.0, 99999.0}}));
    MonitoringPulses pulses;
    pulses.setMinNbPulses(500);
    EXPECT_TRUE(entriesOfCheck(pulses, toolWith(20.0), 2.0, true).empty());
}

TEST(Monitoring2ndPartAngleCheck, CrossOverTorqueAndTwoWindows)
{
    struct Case {
        const char* what;
        int32_t family;
        double crossOver, max1, min1, max2, min2;
        std::vector<Entry> expected;
    };
    // Usable torque min(20, 30) = 20, angle threshold 2, mid torque (12 + 8) / 2 = 10.
    const Case cases[] = {
        {"the defaults", 1, 5.0, 200.0, 100.0, 400.0, 300.0, {}},
        {"equal ends", 1, 5.0, 150.0, 150.0, 400.0, 400.0, {}},
        {"crossed first window", 1, 5.0, 50.0, 80.0, 400.0, 300.0, {{0x2, 503, 80.0, 99999.0}, {0x2, 505, 0.0, 50.0}}},
        {"negative first window: the lower end draws the window warning",
         1,
         5.0,
         -10.0,
         -5.0,
         400.0,
         300.0,
         {{0x200, 503, 0.0, 99999.0}, {0x2, 505, 0.0, -10.0}}},
        {"a cross-over torque below the threshold", 1, 1.0, 200.0, 100.0, 400.0, 300.0, {{0x100, 502, 2.0, 20.0}}},
        {"a cross-over torque above the mid torque", 1, 15.0, 200.0, 100.0, 400.0, 300.0, {{0x1, 502, 2.0, 10.0}}},
        {"a 16-bit tool", 6, 5.0, 200.0, 100.0, 70000.0, 300.0, {{0x200, 504, 0.0, 65535.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Monitoring2ndPartAngle m;
        m.setRCrossOverTorque(c.crossOver);
        m.setRMaxAngle1(c.max1);
        m.setRMinAngle1(c.min1);
        m.setRMaxAngle2(c.max2);
        m.setRMinAngle2(c.min2);
        m.setRCtxAngleThreshold(2.0);
        m.setRCtxMaxTorque(12.0);
        m.setRCtxMinTorque(8.0);
        EXPECT_EQ(entriesOfCheck(m, toolWith(20.0, c.family), 30.0), c.expected);
    }
}
