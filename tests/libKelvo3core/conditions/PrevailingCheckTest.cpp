/*
 * Runs ControlPrevailing::check on controls built in memory and compares the reported entries, the
 * flags and the log lines with expected tables. Most cases take the same path: a set of values
 * that passes is filled in, a small change breaks one rule, and the check helper returns the
 * entries split into the control's own and those of its monitorings. The order matters, since the
 * change has to come after the passing values. The last tests build a control directly, to look at
 * what its monitorings receive and at its kind, defaults and identity.
 */
#include "ConditionsTestSupport.h"

#include "conditions/CheckReport.h"
#include "conditions/ControlPrevailing.h"
#include "conditions/MonitoringTime.h"
#include "pset/PrevailingBackwardStrategy.h"
#include "pset/PrevailingControlTorqueStrategy.h"
#include "pset/PrevailingForwardStrategy.h"
#include "pset/TighteningStrategy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace conditionstest;

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace prevailingchecktest {

namespace {

// These numbers serve only to pick a strategy through strategyOf and to label traces; the strategy
// objects are constructed without them. kNone matches no case label there and so yields a control
// without a strategy.
constexpr int32_t kForward = 6;
constexpr int32_t kBackward = 7;
constexpr int32_t kControlTorque = 9;
constexpr int32_t kNone = -1;

enum ToolKind { Plain, Pulse, Wrench, Winch };

// Maximum torque 10; a pulse tool has a continuous torque of 6; a digital wrench is of family 8.
ToolParameters tool(ToolKind kind)
{
    // Family 8 marks the wrench and family 2 the winch, while Plain and Pulse share family 1 and
    // differ only by the pulse flag set below.
    ToolParameters t = toolWith(10.0, kind == Wrench ? 8 : kind == Winch ? 2 : 1);
    t.getItsToolCharacteristics().setIsPulseSupported(kind == Pulse);
    // Set for all four kinds on purpose of contrast: a plain tool still expects a limit of 10 for
    // the constant value, a pulse tool 6, so the continuous torque counts only together with the
    // pulse flag.
    t.getItsToolCharacteristics().setRToolContinuousTorque(6.0);
    t.getItsToolCharacteristics().setIsToolKelvo2WithWinch(kind == Winch);
    return t;
}

// The caller owns the result and must keep it alive as long as a control refers to it; the default
// branch returns null, which check reads as "attach nothing".
std::unique_ptr<Strategy> strategyOf(int32_t kind)
{
    switch (kind) {
    case kForward:
        return std::make_unique<PrevailingForwardStrategy>();
    case kBackward:
        return std::make_unique<PrevailingBackwardStrategy>();
    case kControlTorque:
        return std::make_unique<PrevailingControlTorqueStrategy>();
    default:
        return nullptr;
    }
}

// Values under which every group of every strategy passes, with a torque window of 1..8.
void passingValues(ControlPrevailing& p)
{
    // The values depend on one another: abort minimum 0.5 <= threshold 0.5 <= target 8 <= abort
    // maximum 9 <= T = 10, and back angles 0 < 300 <= abort angle 1000. Moving one of them can
    // therefore break a neighbour's rule as well, which is why some cases expect two or three
    // entries. After editing a number here, recompute the expected limits in the tables.
    p.getItsMonitoringTorque()->setRMaxTorque(8.0);
    p.getItsMonitoringTorque()->setRMinTorque(1.0);
    p.setRAbortTorqueMax(9.0);
    p.setRAbortTorqueMin(0.5);
    p.setRPrevailingThreshold(0.5);
    p.setRTargetTorque(8.0);
    p.setRAbortAngle(1000.0);
    p.setRBackAngle1(0.0);
    p.setRBackAngle2(300.0);
    // Kind 0 makes the start and end values an angle window, limited to 99999; kind 1 makes them a
    // time window limited to 99.99, and kind 2 leaves them untested. Both kinds have to agree.
    p.setTEnumStart(0);
    p.setTEnumEnd(0);
    p.setRStartValue(0.0);
    p.setREndValue(500.0);
    p.setRAngleDelay(0.0);
    p.setUiAngularSample(16);
    p.setRPrevailingTorqueConstantValue(0.0);
}

// Splitting by parameter id lets a case state the control's own entries exactly, without listing
// what its monitorings add to the same report.
struct Checked {
    std::vector<Entry> own; // the entries of the control's own ids
    std::vector<Entry> others; // those of its monitorings
    int32_t flags = 0;
};

using Change = std::function<void(ControlPrevailing&)>;

// A prevailing control under the strategy of that kind (or none) with the passing values changed by change,
// checked against the tool with a remove-fastener limit of 50 and a cycle start torque of 0.7.
Checked check(int32_t strategyKind, const Change& change, ToolKind toolKind = Plain, bool reportOk = false,
              double removeLimit = 50.0, MonitoringCondition* listed = nullptr)
{
    // Declared before the control so that it outlives the check call, which works through the
    // attached strategy.
    std::unique_ptr<Strategy> strategy = strategyOf(strategyKind);
    auto owned = std::make_unique<ControlPrevailing>();
    ControlPrevailing& p = *owned;
    if (strategy) {
        p.setItsStrategy(strategy.get());
        // Once a strategy holds the control, the unique_ptr gives up its claim and will not delete
        // it. With kNone the pointer keeps the control and deletes it on return. The reference p
        // stays usable in both cases.
        owned.release();
    }
    passingValues(p);
    // Runs after passingValues, so a case names only what it breaks; in the opposite order its
    // values would be overwritten.
    change(p);
    // Most callers leave listed at null, so null reaches this call too. A monitoring that is
    // passed in was created with new and is not deleted by the test.
    p.addItsAdditionalMonitoringCondition(listed);
    CheckReport report;
    Checked out;
    p.check(tool(toolKind), spindleWith(removeLimit, 0.7), out.flags, report, reportOk);
    // The ids that count as the control's own. A new id reported by the control has to be added
    // here, or its entries land in others and the comparisons of own no longer see them.
    const std::vector<int32_t> own = {400, 407, 408, 409, 410, 411, 412, 413, 414, 415, 416, 436, 447, 449, 450};
    for (const Entry& e : entriesOf(report))
        (std::find(own.begin(), own.end(), e.parameterId) != own.end() ? out.own : out.others).push_back(e);
    return out;
}

const Change kNothing = [](ControlPrevailing&) {};

} // namespace

// Breaks the rules one at a time and compares the entries with their order and number. An entry
// reads code, parameter id, lower limit, upper limit: {0x100, 407, 0.0, 11.0} says that the abort
// maximum left 0..11, where 11 is 1.1 x 10.
TEST(PrevailingCheck, TheGroupsOfEachStrategy)
{
    struct Case {
        const char* what;
        int32_t strategy;
        Change change;
        // Vector equality also compares the sequence, so entries are listed in the order in which
        // the groups run.
        std::vector<Entry> expected;
        ToolKind tool = Plain;
        double removeLimit = 50.0;
    };
    using P = ControlPrevailing;
    // Two kinds of limit appear. Leaving the hard range gives 0x100 for torques, 0x200 for angles
    // and 0x1000 for times; a value inside it that conflicts with another setting gives 0x1, 0x2
    // or 0x8. An abort maximum of 11.002 is beyond 1.1 x T and gives 0x100, while 10.5 is still
    // below 11 but above T and gives 0x1 with the range 1..10.
    const Case cases[] = {
        // Group 1, every strategy kind; nothing else without a prevailing strategy.
        {"passing values, no strategy", kNone, kNothing, {}},
        {"passing values, forward", kForward, kNothing, {}},
        {"passing values, backward", kBackward, kNothing, {}},
        {"passing values, control torque", kControlTorque, kNothing, {}},
        {"constant value at T", kNone, [](P& p) { p.setRPrevailingTorqueConstantValue(10.0); }, {}},
        {"constant value rounding to T", kNone, [](P& p) { p.setRPrevailingTorqueConstantValue(10.0004); }, {}},
        {"constant value above T",
         kNone,
         [](P& p) { p.setRPrevailingTorqueConstantValue(10.001); },
         {{0x100, 436, 0.0, 10.0}}},
        {"constant value negative",
         kBackward,
         [](P& p) { p.setRPrevailingTorqueConstantValue(-0.5); },
         {{0x100, 436, 0.0, 10.0}}},
        {"constant value above C of a pulse tool",
         kNone,
         [](P& p) { p.setRPrevailingTorqueConstantValue(7.0); },
         {{0x100, 436, 0.0, 6.0}},
         Pulse},
        {"no strategy tests nothing else",
         kNone,
         [](P& p) {
             // Under a prevailing strategy these values would break several groups: 100 is above
             // 11, the angle is negative, the sample is below 1 and the window kinds differ. The
             // empty expectation shows that only the constant value is tested without a strategy.
             p.setRAbortTorqueMax(100.0);
             p.setRAbortAngle(-1.0);
             p.setUiAngularSample(0);
             p.setTEnumStart(1);
         },
         {}},
        // Forward: groups 2 to 6.
        {"forward: abort maximum above 1.1 x T",
         kForward,
         [](P& p) { p.setRAbortTorqueMax(11.002); },
         {{0x100, 407, 0.0, 11.0}}},
        {"forward: abort maximum above the remove-fastener limit",
         kForward,
         [](P& p) { p.setRAbortTorqueMax(9.6); },
         {{0x100, 407, 0.0, 9.5}},
         Plain,
         9.5},
        {"forward: abort maximum negative",
         kForward,
         [](P& p) { p.setRAbortTorqueMax(-1.0); },
         {{0x100, 407, 0.0, 11.0}, {0x1, 408, 0.0, -1.0}, {0x1, 412, 0.0, -1.0}}},
        {"forward: abort maximum above T", kForward, [](P& p) { p.setRAbortTorqueMax(10.5); }, {{0x1, 407, 1.0, 10.0}}},
        {"forward: abort maximum below the torque window",
         kForward,
         [](P& p) { p.setRAbortTorqueMax(0.8); },
         {{0x1, 407, 1.0, 10.0}}},
        {"forward: a pulse tool bounds the abort maximum by C",
         kForward,
         [](P& p) { p.setRAbortTorqueMax(6.5); },
         {{0x100, 407, 0.0, 6.0}},
         Pulse},
        {"forward: abort minimum above T",
         kForward,
         [](P& p) { p.setRAbortTorqueMin(10.5); },
         {{0x1, 407, 10.5, 10.0}, {0x100, 408, 0.0, 10.0}}},
        {"forward: abort minimum above the threshold",
         kForward,
         [](P& p) { p.setRAbortTorqueMin(0.7); },
         {{0x1, 408, 0.0, 0.5}}},
        {"forward: abort minimum negative",
         kForward,
         [](P& p) { p.setRAbortTorqueMin(-1.0); },
         {{0x100, 408, 0.0, 10.0}}},
        {"forward: window kinds differ",
         kForward,
         [](P& p) { p.setTEnumEnd(1); },
         {{0x20, 416, 0.0, 1.0}, {0x20, 415, 0.0, 1.0}}},
        {"forward: an unknown window kind",
         kForward,
         [](P& p) {
             // Both sides agree here, so equality alone is not enough: kind 3 itself is refused.
             // The two limits of the entries carry the start kind and the end kind, hence 3 and 3
             // here, and 0 and 1 in the case before.
             p.setTEnumStart(3);
             p.setTEnumEnd(3);
         },
         {{0x20, 416, 3.0, 3.0}, {0x20, 415, 3.0, 3.0}}},
        {"forward: time window start above 99.99",
         kForward,
         [](P& p) {
             // Both kinds are changed, otherwise the mismatch would be reported instead. The start
             // of 120 is beyond 99.99 and gives 0x1000. The end of 50 is within the time limit but
             // before the start, so it gives only 0x8, with the range 120..99.99.
             p.setTEnumStart(1);
             p.setTEnumEnd(1);
             p.setRStartValue(120.0);
             p.setREndValue(50.0);
         },
         {{0x1000, 413, 0.0, 99.99}, {0x8, 411, 120.0, 99.99}}},
        {"forward: angle window upside down",
         kForward,
         [](P& p) {
             // Both angles lie within 0..99999, so only their order is wrong. It is reported once
             // for each side: the start may be at most 500, the end must be at least 600.
             p.setRStartValue(600.0);
             p.setREndValue(500.0);
         },
         {{0x2, 413, 0.0, 500.0}, {0x2, 411, 600.0, 99999.0}}},
        {"forward: angle window start negative",
         kForward,
         [](P& p) { p.setRStartValue(-1.0); },
         {{0x200, 413, 0.0, 99999.0}}},
        {"forward: angle window end above the value limit",
         kForward,
         [](P& p) { p.setREndValue(100000.0); },
         {{0x200, 411, 0.0, 99999.0}}},
        {"forward: threshold above T",
         kForward,
         [](P& p) { p.setRPrevailingThreshold(10.5); },
         {{0x1, 407, 10.5, 10.0}, {0x100, 412, 0.0, 10.0}}},
        {"forward: threshold above the torque window",
         kForward,
         [](P& p) { p.setRPrevailingThreshold(8.5); },
         {{0x1, 412, 0.0, 8.0}}},
        {"forward: a digital wrench skips the abort torques, its threshold starts at the cycle start",
         kForward,
         [](P& p) {
             // On a plain tool both values would be reported under 407 and 408. The wrench leaves
             // them out, and what remains is the unchanged threshold of 0.5, which is below the
             // cycle start torque of 0.7 given to the spindle in check.
             p.setRAbortTorqueMax(100.0);
             p.setRAbortTorqueMin(-5.0);
         },
         {{0x100, 412, 0.7, 10.0}},
         Wrench},
        // Backward: groups 7 to 11.
        {"backward: abort angle above the limit",
         kBackward,
         [](P& p) { p.setRAbortAngle(100000.0); },
         {{0x200, 400, 300.0, 99999.0}}},
        {"backward: abort angle below the second back angle",
         kBackward,
         [](P& p) { p.setRAbortAngle(250.0); },
         {{0x200, 400, 300.0, 99999.0}, {0x200, 410, 0.0, 250.0}}},
        {"backward: equal back angles",
         kBackward,
         [](P& p) { p.setRBackAngle1(300.0); },
         {{0x200, 409, 0.0, 300.0}, {0x200, 410, 300.0, 1000.0}}},
        {"backward: back angles 0.04 apart round equal",
         kBackward,
         [](P& p) { p.setRBackAngle1(299.96); },
         {{0x200, 409, 0.0, 300.0}, {0x200, 410, 300.0, 1000.0}}},
        {"backward: first back angle negative",
         kBackward,
         [](P& p) { p.setRBackAngle1(-1.0); },
         {{0x200, 409, 0.0, 300.0}}},
        {"backward: threshold above T",
         kBackward,
         [](P& p) { p.setRPrevailingThreshold(10.5); },
         {{0x100, 412, 0.0, 10.0}, {0x1, 414, 10.5, 10.0}}},
        {"backward: threshold above the target",
         kBackward,
         [](P& p) { p.setRPrevailingThreshold(8.5); },
         {{0x1, 412, 0.0, 8.0}, {0x1, 414, 8.5, 10.0}}},
        {"backward: no pulse variant", kBackward, [](P& p) { p.setRPrevailingThreshold(7.0); }, {}, Pulse},
        {"backward: target above T", kBackward, [](P& p) { p.setRTargetTorque(10.5); }, {{0x100, 414, 0.0, 10.0}}},
        {"backward: target negative",
         kBackward,
         [](P& p) { p.setRTargetTorque(-1.0); },
         {{0x1, 412, 0.0, -1.0}, {0x100, 414, 0.0, 10.0}}},
        // Control torque: groups 12 to 18.
        {"control torque: abort angle below 1",
         kControlTorque,
         [](P& p) { p.setRAbortAngle(0.5); },
         {{0x200, 400, 1.0, 99999.0}}},
        {"control torque: abort angle 1", kControlTorque, [](P& p) { p.setRAbortAngle(1.0); }, {}},
        {"control torque: abort maximum above 1.1 x T, a digital wrench too",
         kControlTorque,
         [](P& p) { p.setRAbortTorqueMax(11.002); },
         {{0x100, 407, 0.0, 11.0}},
         Wrench},
        {"control torque: abort maximum above T",
         kControlTorque,
         [](P& p) { p.setRAbortTorqueMax(10.5); },
         {{0x1, 407, 8.0, 10.0}}},
        {"control torque: abort maximum below the target",
         kControlTorque,
         [](P& p) { p.setRAbortTorqueMax(7.0); },
         {{0x1, 407, 8.0, 10.0}}},
        {"control torque: abort minimum above the threshold",
         kControlTorque,
         [](P& p) { p.setRAbortTorqueMin(0.7); },
         {{0x1, 408, 0.0, 0.5}}},
        {"control torque: threshold above the torque window",
         kControlTorque,
         [](P& p) { p.setRPrevailingThreshold(8.5); },
         {{0x1, 412, 0.0, 8.0}, {0x1, 414, 8.5, 8.0}}},
        {"control torque: target above the torque window",
         kControlTorque,
         [](P& p) { p.setRTargetTorque(8.5); },
         {{0x1, 414, 1.0, 8.0}}},
        {"control torque: angle delay negative",
         kControlTorque,
         [](P& p) { p.setRAngleDelay(-1.0); },
         {{0x200, 450, 0.0, 99999.0}}},
        {"control torque: angular sample 0",
         kControlTorque,
         [](P& p) { p.setUiAngularSample(0); },
         {{0x200, 449, 1.0, 999.0}}},
        {"control torque: angular sample 1000",
         kControlTorque,
         [](P& p) { p.setUiAngularSample(1000); },
         {{0x200, 449, 1.0, 999.0}}},
        {"control torque: angular samples 1 and 999 pass", kControlTorque, [](P& p) { p.setUiAngularSample(999); }, {}},
        {"control torque: angular sample 1", kControlTorque, [](P& p) { p.setUiAngularSample(1); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // reportOk is false, so groups that pass leave no entry and an empty expected list means
        // that no group of the control objected.
        const Checked got = check(c.strategy, c.change, c.tool, false, c.removeLimit);
        EXPECT_EQ(got.own, c.expected);
        // The flags collect the codes of the monitorings too, so both lists are combined before
        // comparing. A flag without an entry, or an entry whose code is missing from the flags,
        // fails the case.
        int32_t codes = 0;
        for (const std::vector<Entry>* entries : {&got.own, &got.others}) {
            for (const Entry& e : *entries)
                codes |= e.code;
        }
        EXPECT_EQ(got.flags, codes) << "the codes of all entries, and only those";
    }
}

// With reportOk set, a group that passes reports code 0 and its hard range, not the narrower one
// used for warnings: the abort maximum shows 0..11 although it would be warned about above 10.
TEST(PrevailingCheck, PassingGroupsAreReportedOnRequest)
{
    struct Case {
        int32_t strategy;
        std::vector<Entry> expected;
    };
    // The limits follow the passing values. For the backward strategy the first back angle may run
    // up to the second, 0..300, and the second from the first to the abort angle, 0..1000; the
    // abort angle starts at 300.
    const Case cases[] = {
        {kNone, {{0, 436, 0.0, 10.0}}},
        {kForward,
         {{0, 436, 0.0, 10.0},
          {0, 407, 0.0, 11.0},
          {0, 408, 0.0, 10.0},
          {0, 413, 0.0, 99999.0},
          {0, 411, 0.0, 99999.0},
          {0, 412, 0.0, 10.0}}},
        {kBackward,
         {{0, 436, 0.0, 10.0},
          {0, 400, 300.0, 99999.0},
          {0, 409, 0.0, 300.0},
          {0, 410, 0.0, 1000.0},
          {0, 412, 0.0, 10.0},
          {0, 414, 0.0, 10.0}}},
        {kControlTorque,
         {{0, 436, 0.0, 10.0},
          {0, 400, 1.0, 99999.0},
          {0, 407, 0.0, 11.0},
          {0, 408, 0.0, 10.0},
          {0, 412, 0.0, 10.0},
          {0, 414, 0.0, 10.0},
          {0, 450, 0.0, 99999.0},
          {0, 449, 1.0, 999.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strategy);
        // Only own is compared, because the monitorings add passing entries of their own to the
        // report when reportOk is set.
        EXPECT_EQ(check(c.strategy, kNothing, Plain, true).own, c.expected);
    }
    // Window kinds 2: neither the kinds nor the values are reported.
    const Checked noWindow = check(
        kForward,
        [](ControlPrevailing& p) {
            p.setTEnumStart(2);
            p.setTEnumEnd(2);
            // A negative start is refused for an angle window, so its absence from the report
            // shows that kind 2 skips the values and does not merely find them in range.
            p.setRStartValue(-5.0);
        },
        Plain, true);
    for (const Entry& e : noWindow.own)
        EXPECT_TRUE(e.parameterId != 411 && e.parameterId != 413 && e.parameterId != 415 && e.parameterId != 416) << e;
    // The six forward entries less those for start and end: 436, 407, 408 and 412 remain.
    EXPECT_EQ(noWindow.own.size(), 4u);
}

// On a winch tool the control's own groups are replaced by the single entry 447, whatever the
// strategy, but the monitorings are still checked.
TEST(PrevailingCheck, TheWinchToolIsRefusedAndTheMonitoringsStillRun)
{
    for (int32_t kind : {kNone, kForward, kBackward, kControlTorque}) {
        SCOPED_TRACE(kind);
        // Handed to the control through check and not deleted here; each pass of the loop needs a
        // new one.
        auto* time = new MonitoringTime();
        time->setRMaxTime(700.0);
        const Checked got = check(
            kind,
            [](ControlPrevailing& p) {
                // The sample and the constant value are wrong for a normal tool, the latter under
                // any strategy kind. With reportOk true, even groups that pass would show up in
                // own, so a single entry proves that none of them ran.
                p.setRBackAngle1(5000.0);
                p.setUiAngularSample(0);
                p.setRPrevailingTorqueConstantValue(-1.0);
            },
            Winch, true, 50.0, time);
        EXPECT_EQ(got.own, (std::vector<Entry>{{0x100000, 447, 0.0, 0.0}}));
        // The monitorings may report other entries as well, so the test looks for the time entry
        // caused by 700 instead of comparing the whole list.
        EXPECT_TRUE(std::any_of(got.others.begin(), got.others.end(),
                                [](const Entry& e) { return e.code == 0x1000 && e.parameterId == 540; }));
        // Masked, because the time monitoring adds 0x1000 to the same flags.
        EXPECT_EQ(got.flags & 0x100000, 0x100000);
    }
}

// The check copies the owner's two abort torques and its target into the monitorings it checks. No
// strategy is attached here, so the transfer does not depend on one.
TEST(PrevailingCheck, OnlyTheTorqueMonitoringsReceiveTheAbortTorquesAndTarget)
{
    ControlPrevailing p;
    passingValues(p);
    // These differ from the passing values, and they are exact in binary, so EXPECT_EQ can compare
    // them without a tolerance.
    p.setRAbortTorqueMax(9.25);
    p.setRAbortTorqueMin(0.75);
    p.setRTargetTorque(7.5);
    // A listed monitoring is expected to receive the same three values as the embedded torque
    // monitoring.
    auto* time = new MonitoringTime();
    p.addItsAdditionalMonitoringCondition(time);
    MonitoringAngle& angle = *p.getItsMonitoringAngle();
    // A marker that must survive the check; finding 9.25 here afterwards would mean that the angle
    // monitoring had been filled as well.
    angle.setRCtxAbortTorqueMax(-5.0);
    // The window is upside down and reportOk is true below, so a checked angle monitoring would be
    // expected to leave a trace in the ids 510 to 515.
    angle.setRMinAngle(500.0);
    angle.setRMaxAngle(10.0);
    CheckReport report;
    int32_t flags = 0;
    p.check(tool(Plain), spindleWith(50.0), flags, report, true);
    // The casts give both pointers the same type, without which the braced list cannot be deduced.
    for (const MonitoringCondition* m : {static_cast<const MonitoringCondition*>(p.getItsMonitoringTorque()),
                                         static_cast<const MonitoringCondition*>(time)}) {
        EXPECT_EQ(m->getRCtxAbortTorqueMax(), 9.25);
        EXPECT_EQ(m->getRCtxAbortTorqueMin(), 0.75);
        EXPECT_EQ(m->getRCtxTargetTorque(), 7.5);
    }
    EXPECT_EQ(angle.getRCtxAbortTorqueMax(), -5.0);
    for (const Entry& e : entriesOf(report))
        EXPECT_FALSE(e.parameterId >= 510 && e.parameterId <= 515) << "the angle monitoring is not checked: " << e;
}

// Pins the wording, the level and the number format. The operator is part of the rule: the back
// angles use < and >, since equal angles are refused, while the other limits use <= or >=.
TEST(PrevailingCheck, LogTextsAndLevels)
{
    struct Case {
        int32_t strategy;
        Change change;
        ToolKind tool;
        std::string message;
        int32_t level;
    };
    using P = ControlPrevailing;
    const Case cases[] = {
        {kNone, [](P& p) { p.setRPrevailingTorqueConstantValue(10.001); }, Plain,
         "PrevailingTorqueConstantValue : 10.001 should be <= 10", Loggable::ERROR},
        {kForward, [](P& p) { p.setRAbortTorqueMax(12.5); }, Plain, "AbortTorqueMax: 12.5 should be <= 11",
         Loggable::ERROR},
        {kForward, [](P& p) { p.setTEnumEnd(1); }, Plain, "typeOf(EnumStart) 0 should be equal typeOf(EnumEnd) 1",
         Loggable::ERROR},
        {kForward,
         [](P& p) {
             // Start and end are both beyond 99.99, but the case asks only for the line about the
             // start.
             p.setTEnumStart(1);
             p.setTEnumEnd(1);
             p.setRStartValue(120.0);
             p.setREndValue(150.0);
         },
         Plain, "StartValue: 120 should be <= 99.99", Loggable::ERROR},
        {kForward, [](P& p) { p.setRPrevailingThreshold(8.5); }, Plain, "PrevailingThreshold: 8.5 should be <= 8",
         Loggable::WARNING},
        {kBackward, [](P& p) { p.setRBackAngle1(300.0); }, Plain, "BackAngle1: 300 should be < 300", Loggable::ERROR},
        {kBackward, [](P& p) { p.setRBackAngle1(300.0); }, Plain, "BackAngle2: 300 should be > 300", Loggable::ERROR},
        {kControlTorque, [](P& p) { p.setUiAngularSample(1000); }, Plain, "AngularSample: 1000 should be <= 999",
         Loggable::ERROR},
        {kControlTorque, [](P& p) { p.setUiAngularSample(0); }, Plain, "AngularSample: 0 should be >= 1",
         Loggable::ERROR},
        {kBackward, kNothing, Winch, "Tightening Step not authorized for ZARKO tool", Loggable::ERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Created inside the loop so that a line logged by one case cannot satisfy the next.
        LogCapture log;
        check(c.strategy, c.change, c.tool);
        EXPECT_TRUE(hasLogLine(log.text(), c.level, "ControlPrevailing", "ControlPrevailing::check", c.message))
            << log.text();
    }
    // Placed after the loop, because the table holds a WARNING line that would not be logged at
    // this level.
    LogLevelScope errorsOnly(2);
    LogCapture log;
    const Checked got = check(kForward, [](P& p) { p.setRPrevailingThreshold(8.5); });
    // The level affects only the log: the warning is still reported as an entry.
    EXPECT_EQ(got.own, (std::vector<Entry>{{0x1, 412, 0.0, 8.0}}));
    EXPECT_FALSE(log.contains("PrevailingThreshold")) << "a warning is not logged at level 2";
}

// Type 7 stands for a control without a strategy and for forward and backward; control torque
// turns it into 11.
TEST(PrevailingControl, KindFollowsTheStrategyAndDefaultsFollowTheTool)
{
    ControlPrevailing p;
    EXPECT_EQ(p.getType(), 7);
    for (int32_t kind : {kForward, kBackward, kControlTorque}) {
        std::unique_ptr<Strategy> strategy = strategyOf(kind);
        p.setItsStrategy(strategy.get());
        EXPECT_EQ(p.getType(), kind == kControlTorque ? 11 : 7);
        // The strategy is destroyed at the end of each pass while p lives on, so p has to be
        // detached first or it would keep a dangling pointer.
        p.setItsStrategy(nullptr);
    }

    // For a pulse tool the abort torques come from the continuous torque of 6 and the threshold is
    // 0.05 x 6 = 0.3; for the plain tool below it is 0.05 x 10 = 0.5. The threshold is compared
    // with EXPECT_DOUBLE_EQ because such products need not be exact in binary.
    p.setDefault(tool(Pulse), false);
    EXPECT_EQ(p.getRAbortTorqueMax(), 6.0);
    EXPECT_EQ(p.getRAbortTorque(), 6.0);
    EXPECT_DOUBLE_EQ(p.getRPrevailingThreshold(), 0.3);
    EXPECT_EQ(p.getRTargetTorque(), 5.0) << "half the maximum torque, also for a pulse tool";
    EXPECT_EQ(p.getRAbortAngle(), 1000.0);
    EXPECT_EQ(p.getRBackAngle2(), 300.0);
    EXPECT_EQ(p.getREndValue(), 500.0);
    // Applied to the same object, so the defaults must overwrite the pulse values of the first
    // call.
    p.setDefault(tool(Plain), false);
    EXPECT_EQ(p.getRAbortTorqueMax(), 10.0);
    EXPECT_DOUBLE_EQ(p.getRPrevailingThreshold(), 0.5);

    ControlPrevailing a;
    ControlPrevailing b;
    EXPECT_TRUE(a.isIdentical(&b));
    // None of the check cases sets this field, yet a difference in it alone must make two controls
    // unequal.
    b.setTPrevailingOffsetLevelType(1);
    EXPECT_FALSE(a.isIdentical(&b));
}

} // namespace prevailingchecktest
