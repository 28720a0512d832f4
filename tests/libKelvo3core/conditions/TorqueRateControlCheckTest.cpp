/*
 * Tests the controls that work on torque rate, yield point and seating, from their checks to
 * defaults, copying, stored values and links to monitorings. The check tests give a control
 * passing windows, overwrite single values, run the check and compare the report entries, filtered
 * by parameter id where only some matter. The order of entries counts, since it shows which checks
 * ran before a refusal ended them. The last two tests leave the checks aside and look at reading
 * an offset mode from markup and at creating monitorings by class name.
 */
#include "ConditionsTestSupport.h"

#include "conditions/CheckReport.h"
#include "conditions/ControlSeating.h"
#include "conditions/ControlYieldPoint.h"
#include "conditions/MonitoringCurrent.h"
#include "conditions/MonitoringTorqueRatio.h"
#include "pset/LooseningStrategy.h"
#include "pset/TighteningStrategy.h"
#include "utilities/Kelvo3Converter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

using namespace conditionstest;

namespace {

// Monitoring windows that every value below lies within: torque 2..12, angle 30..360.
void setWindows(StopCondition& sc)
{
    // The abort values are set here as well, so a case with its own aborts has to set them after
    // this call. 15 lies between the window's 12 and the tool's 20, and 400 above the window's
    // 360.
    sc.setRAbortTorque(15.0);
    sc.setRAbortAngle(400.0);
    sc.getItsMonitoringTorque()->setRMaxTorque(12.0);
    sc.getItsMonitoringTorque()->setRMinTorque(2.0);
    sc.getItsMonitoringAngle()->setRMaxAngle(360.0);
    sc.getItsMonitoringAngle()->setRMinAngle(30.0);
}

// Runs the check and returns its entries in report order. An empty id set means no filter, so the
// whole report is compared. The start value goes in as the result so far, which lets a test hand
// over codes from earlier checks, and codes receives the final result if it is given.
std::vector<Entry> checked(StopCondition& sc, const ToolParameters& tool, const std::set<int32_t>& ids,
                           int32_t* codes = nullptr, int32_t start = 0)
{
    CheckReport report;
    int32_t result = start;
    sc.check(tool, spindleWith(30.0), result, report, false);
    if (codes != nullptr)
        *codes = result;
    std::vector<Entry> entries = entriesOf(report);
    if (!ids.empty())
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&ids](const Entry& e) { return ids.count(e.parameterId) == 0; }),
                      entries.end());
    return entries;
}

ToolParameters winchTool()
{
    ToolParameters tool = toolWith(20.0, 2);
    tool.getItsToolCharacteristics().setIsToolKelvo2WithWinch(true);
    return tool;
}

} // namespace

TEST(TorqueRateControlCheck, TargetAgainstTheTorqueRateWindowAndTheCommonGroups)
{
    const ToolParameters tool = toolWith(20.0);
    struct Case {
        const char* what;
        double target, windowMax, windowMin;
        double additionalAngle, additionalTorque, abortTorque, abortAngle;
        int32_t stepKind;
        std::vector<Entry> expected;
    };
    // A target of 2.00004 becomes 2.0000 at 4 decimals and so equals the bound. With a maximum of
    // 2 and a minimum of 3, a target of 2.5 is above the one and below the other, which gives ids
    // 429 and 430 together. An abort torque of 21 fails against the tool's 20 here, although the
    // and control accepts it up to 22; step kind 8 drops that upper bound.
    const Case cases[] = {
        {"all within", 1.0, 2.0, 0.0, 10.0, 1.0, 15.0, 400.0, 0, {}},
        {"a target above the window", 2.5, 2.0, 0.0, 10.0, 1.0, 15.0, 400.0, 0, {{0x100, 429, -1.0, -1.0, 0}}},
        {"a target equal to the bound after 4 decimals", 2.00004, 2.0, 0.0, 10.0, 1.0, 15.0, 400.0, 0, {}},
        {"an upside-down window gives both",
         2.5,
         2.0,
         3.0,
         10.0,
         1.0,
         15.0,
         400.0,
         0,
         {{0x100, 429, -1.0, -1.0, 0}, {0x100, 430, -1.0, -1.0, 0}}},
        {"an additional angle above the angle window",
         1.0,
         2.0,
         0.0,
         361.0,
         1.0,
         15.0,
         400.0,
         0,
         {{0x2, 444, 0.0, 360.0}}},
        {"a negative additional angle", 1.0, 2.0, 0.0, -1.0, 1.0, 15.0, 400.0, 0, {{0x200, 444, 0.0, 99999.0}}},
        {"an additional torque above the abort torque",
         1.0,
         2.0,
         0.0,
         10.0,
         15.5,
         15.0,
         400.0,
         0,
         {{0x100, 445, 0.0, 15.0}}},
        {"an abort torque above the usable torque",
         1.0,
         2.0,
         0.0,
         10.0,
         1.0,
         21.0,
         400.0,
         0,
         {{0x100, 401, 0.001, 20.0}}},
        {"an external-tool step has no upper bound", 1.0, 2.0, 0.0, 10.0, 1.0, 21.0, 400.0, 8, {}},
        {"an abort torque below the torque window", 1.0, 2.0, 0.0, 10.0, 1.0, 11.0, 400.0, 0, {{0x1, 401, 12.0, 20.0}}},
        {"an abort angle below the angle window",
         1.0,
         2.0,
         0.0,
         10.0,
         1.0,
         15.0,
         300.0,
         0,
         {{0x2, 400, 360.0, 99999.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TighteningStrategy strategy(c.stepKind);
        auto* sc = new ControlTorqueRate();
        sc->setItsStrategy(&strategy);
        setWindows(*sc);
        sc->setRTargetTorqueRate(c.target);
        sc->getItsMonitoringTorqueRate()->setRAbortMaxTorqueRate(c.windowMax);
        sc->getItsMonitoringTorqueRate()->setRAbortMinTorqueRate(c.windowMin);
        sc->setRAdditionalAngle(c.additionalAngle);
        sc->setRAdditionalTorque(c.additionalTorque);
        // The aborts follow setWindows, which would otherwise put them back to 15 and 400.
        sc->setRAbortTorque(c.abortTorque);
        sc->setRAbortAngle(c.abortAngle);
        // Id 447 is kept in the filter although this tool is not refused, so a wrong refusal would
        // show up as an extra entry.
        EXPECT_EQ(checked(*sc, tool, std::set<int32_t>{400, 401, 429, 430, 444, 445, 447}), c.expected);
    }
}

TEST(TorqueRateControlCheck, YieldRatioByStrategy)
{
    const ToolParameters tool = toolWith(20.0);
    struct Case {
        uint32_t ratio;
        bool loosening;
        std::vector<Entry> expected;
        const char* logged;
    };
    // There are two ranges: outside 1 to 100 gives 0x100, and inside that but outside 50 to 90
    // gives 0x1. A ratio of 0 breaks both lower bounds, yet only the 0x100 entry is made. Under a
    // loosening strategy 49 passes without an entry.
    const Case cases[] = {
        {0, false, {{0x100, 433, 1.0, 100.0}}, "uiYieldRatio: 0 should be >= 1, (uiMandaMINValue)"},
        {101, false, {{0x100, 433, 1.0, 100.0}}, "uiYieldRatio: 101 should be <= 100"},
        {91, false, {{0x1, 433, 50.0, 90.0}}, "uiYieldRatio: 91 should be <= 90"},
        {49, false, {{0x1, 433, 50.0, 90.0}}, "uiYieldRatio: 49 should be >= 50, (uiRecomMINValue)"},
        {49, true, {}, ""},
        {50, false, {}, ""},
        {90, false, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        // Declared before the control is made, so the strategy is alive throughout the check. The
        // control gets a plain pointer, and the unique_ptr stays the owner.
        std::unique_ptr<Strategy> strategy;
        if (c.loosening)
            strategy = std::make_unique<LooseningStrategy>();
        else
            strategy = std::make_unique<TighteningStrategy>(0);
        auto* sc = new ControlYieldPoint();
        sc->setItsStrategy(strategy.get());
        setWindows(*sc);
        sc->setUiYieldRatio(c.ratio);
        LogLevelScope level(3);
        LogCapture log;
        EXPECT_EQ(checked(*sc, tool, {433}), c.expected);
        EXPECT_EQ(log.text().find(c.logged) != std::string::npos, true) << log.text();
    }
}

TEST(TorqueRateControlCheck, WinchToolAndHighIncomingCodesEndTheChecks)
{
    const ToolParameters winch = winchTool();
    const Entry refusal{0x100000, 447, 0.0, 0.0};
    int32_t codes = 0;

    ControlTorqueRate rate;
    setWindows(rate);
    // Both values are wrong on purpose. Their entries come before the refusal, so the torque-rate
    // control judges its own target and additional values first and only then turns the tool down.
    rate.setRTargetTorqueRate(5.0);
    rate.setRAdditionalTorque(-1.0);
    EXPECT_EQ(checked(rate, winch, {}, &codes),
              (std::vector<Entry>{{0x100, 429, -1.0, -1.0, 0}, {0x100, 445, 0.0, 15.0}, refusal}));
    // Only the refusal bit is tested, because the two earlier entries may have left their own bits
    // in the result.
    EXPECT_TRUE(codes & 0x100000);

    ControlYieldPoint yield;
    setWindows(yield);
    // The yield ratio is still at its creation value of 50, which passes, so the refusal stands
    // alone.
    EXPECT_EQ(checked(yield, winch, {}, &codes), std::vector<Entry>{refusal});
    EXPECT_TRUE(codes & 0x100000);

    ControlSeating seating;
    setWindows(seating);
    // The seating control enters the same refusal three times, and the unfiltered list fixes that
    // count.
    EXPECT_EQ(checked(seating, winch, {}, &codes), (std::vector<Entry>{refusal, refusal, refusal}));
    EXPECT_TRUE(codes & 0x100000);

    // Handed-in codes from 0x2000 on: the yield ratio is still judged, nothing after it.
    yield.setUiYieldRatio(0);
    // An abort torque of -5 is far below the window's maximum of 12. It serves as a witness: an
    // entry for id 401 would show that the check went on after the ratio.
    yield.setRAbortTorque(-5.0);
    const std::vector<Entry> ratioOnly{{0x100, 433, 1.0, 100.0}};
    // An ordinary tool is used, so only the handed-in 0x2000 can be what ends the check. That is
    // also the code a yield-point monitoring without an owner returns.
    EXPECT_EQ(checked(yield, toolWith(20.0), {}, &codes, 0x2000), ratioOnly);
}

TEST(TorqueRateControlCheck, SeatingDelayWindowAndDefaults)
{
    const ToolParameters tool = toolWith(20.0);
    struct Case {
        double delay;
        std::vector<Entry> expected;
    };
    // A delay of -0.04 still passes as 0, while -0.05 is refused. At the other end 100000 is just
    // above the limit of 99999.
    const Case cases[] = {{-0.04, {}}, {-0.05, {{0x200, 442, 0.0, 99999.0}}}, {100000.0, {{0x200, 442, 0.0, 99999.0}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        ControlSeating sc;
        setWindows(sc);
        sc.setRDelay(c.delay);
        sc.setRTargetTorqueRate(0.5);
        EXPECT_EQ(checked(sc, tool, {442, 426, 444, 445, 429, 430}), c.expected);
        // The check sets the torque-rate window from the tool.
        const double r = MonitoringTorqueRate::getTorqueRateLimit(tool);
        // The window was not set by this test: the seating check itself writes it as plus and
        // minus the tool's limit, replacing what the monitoring held before.
        EXPECT_EQ(sc.getItsMonitoringTorqueRate()->getRAbortMaxTorqueRate(), r);
        EXPECT_EQ(sc.getItsMonitoringTorqueRate()->getRAbortMinTorqueRate(), -r);
    }
    ControlSeating negative;
    setWindows(negative);
    negative.setRTargetTorqueRate(-0.5);
    // The entry carries the limit rounded to 4 decimals, so the expected bound is rounded in the
    // same way. Its lower bound is 0, although the window written by the check reaches down to the
    // negative limit.
    const double hi = Kelvo3Converter::roundToDecimals(MonitoringTorqueRate::getTorqueRateLimit(tool), 4);
    const std::vector<Entry> belowZero{{0x100, 426, 0.0, hi}};
    EXPECT_EQ(checked(negative, tool, {426}), belowZero);

    ControlSeating seating;
    EXPECT_EQ(seating.getType(), 10);
    // The torque-rate monitoring is part of the control from its creation and already points back
    // to it, without having been added.
    EXPECT_EQ(seating.getItsMonitoringTorqueRate()->getItsStopCondition(), &seating);
    seating.setDefault(tool, false);
    EXPECT_EQ(seating.getRTargetTorqueRate(), 0.0001);
    EXPECT_EQ(seating.getRAbortAngle(), 1000.0);
    EXPECT_EQ(seating.getRAbortTorque(), 20.0);
    EXPECT_EQ(seating.getRDelay(), 0.0);
    EXPECT_EQ(seating.getTOffsetMode(), Enum_TORQUE_RATE_OFFSET_NO);
    EXPECT_DOUBLE_EQ(seating.getItsMonitoringTorqueRate()->getRTorqueRateThreshold(), 1.0);

    ControlTorqueRate rate;
    EXPECT_EQ(rate.getType(), 4);
    EXPECT_EQ(rate.getRTargetTorqueRate(), 0.0);
    EXPECT_EQ(rate.getItsMonitoringTorqueRate()->getItsStopCondition(), &rate);
    ControlYieldPoint yield;
    // Creation and setDefault give different ratios, 50 and 0, so the two are not interchangeable
    // as starting points.
    EXPECT_EQ(yield.getUiYieldRatio(), 50u);
    yield.setDefault(tool, false);
    EXPECT_EQ(yield.getUiYieldRatio(), 0u);

    // A copy keeps its own back-link.
    ControlSeating copy(seating);
    EXPECT_EQ(copy.getItsMonitoringTorqueRate()->getItsStopCondition(), &copy);
    // Equality looks past the back-links, which differ between the two; the offset mode changed
    // next is enough to end it.
    EXPECT_TRUE(copy.isIdentical(&seating));
    copy.setTOffsetMode(Enum_TORQUE_RATE_OFFSET_AFTER);
    EXPECT_FALSE(copy.isIdentical(&seating));

    // The type test accepts a derived class: the torque-rate part alone decides for the torque-rate control.
    ControlTorqueRate part;
    // After the copy, the target and the torque-rate monitoring are carried over one by one, so
    // that all the torque-rate part has to compare is equal.
    part.copy(seating);
    part.setRTargetTorqueRate(seating.getRTargetTorqueRate());
    part.getItsMonitoringTorqueRate()->copy(*seating.getItsMonitoringTorqueRate());
    EXPECT_TRUE(part.isIdentical(&seating));
    // The comparison is not symmetric: the object it is called on sets the type asked for. A
    // seating control is accepted as a torque-rate control, but not the other way round.
    EXPECT_FALSE(seating.isIdentical(&part));
    // A torsion value that differs is enough to end the equality, so the values common to stop
    // conditions are compared as well.
    part.setRTorsionValue(1.0);
    EXPECT_FALSE(part.isIdentical(&seating));
}

TEST(TorqueRateControlCheck, StoredOffsetModeOutsideItsRangeBecomesNone)
{
    registerPackages();
    struct Case {
        const char* stored;
        Enum_TORQUE_RATE_OFFSET expected;
        bool logged;
    };
    // The accepted range runs from -1 to 2, and the cases lie on both sides of each end. A refused
    // value becomes the mode without offset.
    const Case cases[] = {{"3", Enum_TORQUE_RATE_OFFSET_NO, true},
                          {"-2", Enum_TORQUE_RATE_OFFSET_NO, true},
                          {"-1", Enum_TORQUE_RATE_OFFSET_BEFORE, false},
                          {"2", Enum_TORQUE_RATE_OFFSET_BOTH, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ControlSeating written;
        // This mode is written as the digit 1, which the search below relies on to find the place
        // to edit.
        written.setTOffsetMode(Enum_TORQUE_RATE_OFFSET_AFTER);
        std::string text = markupOf(written);
        const std::string from = "tOffsetMode";
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos);
        // The attribute's name holds no digit, so the first 1 from there on is its value. The
        // replacement may be longer, as with "-2".
        const std::size_t digit = text.find('1', at);
        text.replace(digit, 1, c.stored);
        ControlSeating read;
        LogLevelScope level(2);
        LogCapture log;
        // Reading succeeds even with a refused mode; only the fallback and the message tell of it.
        ASSERT_TRUE(readMarkup(text, read)) << text;
        EXPECT_EQ(read.getTOffsetMode(), c.expected);
        // Compared in both directions, so an accepted value must not log the message either.
        EXPECT_EQ(log.text().find("Reading Error param : tOffsetMode set to default value : "
                                  "Enum_TORQUE_RATE_OFFSET_NO")
                      != std::string::npos,
                  c.logged)
            << log.text();
    }
}

TEST(TorqueRateControlCheck, YieldPointLinksMonitoringsByDecoratedClassName)
{
    struct Case {
        const char* className;
        const char* role;
        const char* created;
        const char* logged;
    };
    // A plain class name and one decorated as "class X *" both lead to a new monitoring. Torque
    // and angle monitorings are embedded in the control, so asking for them as additional ones
    // adds nothing and logs nothing. A yield-point monitoring is not added but is logged, as is a
    // torque monitoring asked for in the angle's role.
    const Case cases[] = {
        {"MonitoringTorqueRatio", "itsAdditionalMonitoringCondition", "MonitoringTorqueRatio", ""},
        {"class MonitoringCurrent *", "itsAdditionalMonitoringCondition", "MonitoringCurrent", ""},
        {"MonitoringTorque", "itsAdditionalMonitoringCondition", nullptr, ""},
        {"MonitoringAngle", "itsAdditionalMonitoringCondition", nullptr, ""},
        {"MonitoringYieldPoint", "itsAdditionalMonitoringCondition", nullptr,
         "newLink try to create MonitoringYieldPoint"},
        {"MonitoringTorque", "itsMonitoringAngle", nullptr, "newLink find for unknown monitoring MonitoringTorque"},
        {"MonitoringTorque", "itsMonitoringTorque", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + " as " + c.role);
        // A new control for each case starts with an empty list, so an entry found afterwards
        // comes from this one call.
        ControlYieldPoint yield;
        LogLevelScope level(2);
        LogCapture log;
        yield.newLink(c.className, c.role);
        const auto& list = yield.getItsAdditionalMonitoringCondition();
        if (c.created == nullptr) {
            EXPECT_TRUE(list.isEmpty());
        } else {
            // Ends the test before getAt(0) is used on a list that has no entry.
            ASSERT_EQ(list.getCount(), 1u);
            // The monitoring reports its bare name, so "class MonitoringCurrent *" has to come
            // back as MonitoringCurrent.
            EXPECT_EQ(list.getAt(0)->getClassName(), OMString(c.created));
            EXPECT_EQ(list.getAt(0)->getItsStopCondition(), &yield);
        }
        if (*c.logged == '\0')
            EXPECT_EQ(log.text(), "");
        else
            EXPECT_NE(log.text().find(c.logged), std::string::npos) << log.text();
    }
}
