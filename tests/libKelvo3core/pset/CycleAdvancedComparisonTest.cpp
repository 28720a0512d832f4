// The comparison of two PSets on their advanced parameters: per spindle (matched by number), then step by
// step the spindles' step kinds and their torque or angle stop-condition values; the first difference is
// logged with its text (tagged with the spindle where it has one) and ends the comparison.
#include "CycleTestSupport.h"

#include "conditions/ControlAngle.h"
#include "conditions/ControlTorque.h"
#include "pset/TighteningStep.h"

#include <functional>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace cycleadvancedcomparisontest {

using namespace psettest;

namespace {

// Null comes back both for a spindle without an action in that step and for an action of another
// kind, since dynamic_cast passes null through.
TighteningStep* tighteningOf(Cycle& pset, uint32_t step, uint32_t spindle)
{
    return dynamic_cast<TighteningStep*>(pset.getSpindleAction(step, spindle));
}

// The stop condition stays owned by the step, so a pointer taken here must not be kept across
// tightenWith(), which throws the step's actions away.
StopCondition* stopOf(Cycle& pset, uint32_t step, uint32_t spindle)
{
    TighteningStep* tightening = tighteningOf(pset, step, spindle);
    return tightening != nullptr ? tightening->getItsTighteningStrategy()->getItsStopCondition() : nullptr;
}

// The cast is unchecked: it holds as long as spindle 1 of step 0 still has the torque stop
// condition that populate() gives it, so not after tightenWith() with another kind or after the
// condition was deleted.
ControlTorque& torqueOf(Cycle& pset)
{
    return *static_cast<ControlTorque*>(stopOf(pset, 0, 1));
}

// Step 0's spindle 1 and 2 tighten with a stop condition of that kind (instead of torque).
void tightenWith(Cycle& pset, int32_t stopKind)
{
    auto* rotation = static_cast<RotationMacStep*>(pset.getMacStep(0));
    // Both lists are emptied before the new action is made, so that spindles 1 and 2 appear once
    // in the step and lead to the new action only.
    rotation->deleteAllIdBroche();
    rotation->deleteAllSpindleActions();
    // The second argument is the step kind, 0 for tightening, and the third the stop-condition
    // kind. A failing ASSERT leaves only this helper; the calling row carries on.
    ASSERT_TRUE(rotation->createSpindleAction("1,2", 0, stopKind));
}

} // namespace

// Each row of the table changes one or both of two fresh copies of the same populated PSet, then
// states the result and the one record expected. A row that is to reach a late check must leave
// all earlier ones equal, because the first difference returns.
TEST(CycleAdvancedComparison, FirstDifferenceEndsItWithItsText)
{
    registerPackages();
    typedef std::function<void(Cycle & mine, Cycle & other)> Change;
    struct Case {
        const char* what;
        // Gets both sides, so that a row can tell a change in the PSet that runs the comparison
        // from the same change in its argument.
        Change change;
        // Stated apart from the text, as a comparison can fail without logging anything (the pulse
        // threshold row).
        bool equal;
        const char* unit; // the unit field of the record, "" for none
        const char* text; // the message, "" for none
        const char* level; // "WARNING" or "ERROR"
    };
    const Case cases[] = {
        {"copies", [](Cycle&, Cycle&) {}, true, "", "", ""},
        {"per-spindle sets in another order",
         [](Cycle&, Cycle& o) {
             // Removing only unlinks the set; the same object is added again, now in another
             // place. The result stays equal because sets are paired by spindle number, not by
             // position.
             CycleParameterPerSpindle* first = o.getItsCycleParameterPerSpindle().getFirst();
             o.removeItsCycleParameterPerSpindle(first);
             o.addItsCycleParameterPerSpindle(first);
         },
         true, "", "", ""},
        {"values outside the compared set",
         [](Cycle&, Cycle& o) {
             // The PSet id, the target of a jump and the torque report condition are three values
             // that the comparison passes over, so changing them all at once must still give
             // equal.
             o.setIId(99);
             static_cast<JumpMacStep*>(o.getMacStep(2))->setUiStepNumber(3);
             o.getCycleParameterPerSpindle(1)->getItsMeasurementControl().setTReportCondition(1);
         },
         true, "", "", ""},
        {"a per-spindle set fewer",
         [](Cycle&, Cycle& o) {
             CycleParameterPerSpindle* last = o.getItsCycleParameterPerSpindle().getLast();
             o.removeItsCycleParameterPerSpindle(last);
             // The removed set no longer belongs to the PSet, so the row has to free it. The count
             // is compared before any spindle is looked at, hence the record without a spindle
             // tag.
             delete last;
         },
         false, "Cycle", "NbCycleParameterPerSpindle differents", "WARNING"},
        {"no set of that spindle", [](Cycle&, Cycle& o) { o.getCycleParameterPerSpindle(2)->setUiSpindleNumber(5); },
         false, "[TU:2]Cycle", "CycleParameterPerSpindle for comparison NULL", "WARNING"},
        {"run-reverse direction",
         [](Cycle&, Cycle& o) {
             o.getCycleParameterPerSpindle(2)->getItsCalibrationFactorsParameters().setTRunReverseDirection(2);
         },
         false, "[TU:2]Cycle", "CycleParameterPerSpindle:RunReverseDirection differents", "WARNING"},
        {"ergo stop enabled",
         [](Cycle&, Cycle& o) {
             o.getCycleParameterPerSpindle(1)->getItsErgoStopParameters().setBErgoStopEnabled(true);
         },
         false, "[TU:1]Cycle", "ErgoStopEnable differents", "WARNING"},
        {"ergo stop time",
         [](Cycle&, Cycle& o) { o.getCycleParameterPerSpindle(1)->getItsErgoStopParameters().setRErgoStopTime(0.3); },
         false, "[TU:1]Cycle", "ErgoStopTime differents", "WARNING"},
        {"remove-fastener limit",
         [](Cycle&, Cycle& o) {
             o.getCycleParameterPerSpindle(1)->getItsMeasurementControl().setRRemoveFastenerTorqueLimit(3);
         },
         false, "[TU:1]Cycle", "MeasurementControl:RemoveFastenerTorqueLimit differents", "WARNING"},
        {"cycle start torque",
         [](Cycle&, Cycle& o) { o.getCycleParameterPerSpindle(1)->getItsMeasurementControl().setRCycleStartTorque(3); },
         false, "[TU:1]Cycle", "MeasurementControl:CycleStartTorque differents", "WARNING"},
        {"pulse threshold: unequal, without a text of its own",
         [](Cycle&, Cycle& o) { o.getCycleParameterPerSpindle(1)->getItsMeasurementControl().setRPulseThreshold(3); },
         false, "", "", ""},
        {"a step more", [](Cycle&, Cycle& o) { o.addItsMacStep(new EndMacStep()); }, false, "Cycle",
         "NbMacStep differents", "WARNING"},
        {"only this PSet's step is a rotation step", [](Cycle&, Cycle& o) { o.moveMacStep(1, 0); }, false, "Cycle",
         "RotationMacStep for comparison NULL for index 0", "WARNING"},
        {"only the other's step is a rotation step", [](Cycle& m, Cycle&) { m.moveMacStep(4, 3); }, false, "Cycle",
         "RotationMacStep NULL for index 3", "WARNING"},
        {"the other has a spindle more in a step",
         [](Cycle&, Cycle& o) {
             // The spindles of a step are taken from the PSet that runs the comparison and looked
             // up in the other, so an extra spindle 5 in the other is never asked for. The next
             // row adds it to this side instead, and the lookup fails.
             ASSERT_TRUE(static_cast<RotationMacStep*>(o.getMacStep(3))->createSpindleAction("5", 2, 0));
         },
         true, "", "", ""},
        {"this PSet has a spindle more in a step",
         [](Cycle& m, Cycle&) {
             ASSERT_TRUE(static_cast<RotationMacStep*>(m.getMacStep(3))->createSpindleAction("5", 2, 0));
         },
         false, "[TU:5]Cycle", "IdBroche for comparison NULL", "WARNING"},
        {"this PSet's spindle without a step object",
         [](Cycle& m, Cycle&) {
             // The spindle's entry stays in the step and only its action is unset, so the entry is
             // found and the check after it is the one that fails.
             static_cast<RotationMacStep*>(m.getMacStep(0))->getIdBrocheOfSpindle(1)->setItsSpindleAction(nullptr);
         },
         false, "[TU:1]Cycle", "SpindleAction NULL", "WARNING"},
        {"the other's spindle without a step object",
         [](Cycle&, Cycle& o) {
             static_cast<RotationMacStep*>(o.getMacStep(0))->getIdBrocheOfSpindle(1)->setItsSpindleAction(nullptr);
         },
         false, "[TU:1]Cycle", "SpindleAction for comparison NULL", "WARNING"},
        {"step kinds",
         [](Cycle&, Cycle& o) {
             auto* rotation = static_cast<RotationMacStep*>(o.getMacStep(3));
             rotation->deleteAllIdBroche();
             rotation->deleteAllSpindleActions();
             ASSERT_TRUE(rotation->createSpindleAction("1", 4, 0));
         },
         false, "[TU:1]Cycle", "Enum_SpindleAction differents", "WARNING"},
        {"target torques 10 and 10.0000001",
         [](Cycle& m, Cycle& o) {
             // The values are 1e-7 apart and must still count as different, so a tolerance of that
             // size in the comparison would break this row.
             torqueOf(m).setRTargetTorque(10);
             torqueOf(o).setRTargetTorque(10.0000001);
         },
         false, "[TU:1]Cycle", "TargetTorque differents", "WARNING"},
        {"abort angle", [](Cycle&, Cycle& o) { torqueOf(o).setRAbortAngle(720); }, false, "[TU:1]Cycle",
         "AbortAngle differents", "WARNING"},
        {"minimum torque", [](Cycle&, Cycle& o) { torqueOf(o).getItsMonitoringTorque()->setRMinTorque(1); }, false,
         "[TU:1]Cycle", "MinTorque differents", "WARNING"},
        {"maximum torque", [](Cycle&, Cycle& o) { torqueOf(o).getItsMonitoringTorque()->setRMaxTorque(1); }, false,
         "[TU:1]Cycle", "MaxTorque differents", "WARNING"},
        {"angle threshold", [](Cycle&, Cycle& o) { torqueOf(o).getItsMonitoringAngle()->setRAngleThreshold(1); }, false,
         "[TU:1]Cycle", "AngleThreshold differents", "WARNING"},
        {"minimum angle", [](Cycle&, Cycle& o) { torqueOf(o).getItsMonitoringAngle()->setRMinAngle(1); }, false,
         "[TU:1]Cycle", "MinAngle differents", "WARNING"},
        {"maximum angle", [](Cycle&, Cycle& o) { torqueOf(o).getItsMonitoringAngle()->setRMaxAngle(1); }, false,
         "[TU:1]Cycle", "MaxAngle differents", "WARNING"},
        {"a NaN equals nothing",
         [](Cycle& m, Cycle& o) {
             // NaN is unequal even to itself. A test of the form "difference greater than a limit"
             // is false for NaN and would let this pair through as equal.
             torqueOf(m).getItsMonitoringAngle()->setRMaxAngle(std::nan(""));
             torqueOf(o).getItsMonitoringAngle()->setRMaxAngle(std::nan(""));
         },
         false, "[TU:1]Cycle", "MaxAngle differents", "WARNING"},
        {"this PSet's step without a stop condition",
         [](Cycle& m, Cycle&) { tighteningOf(m, 0, 1)->getItsTighteningStrategy()->deleteItsStopCondition(); }, false,
         "[TU:1]Cycle", "StopCondition is NULL", "ERROR"},
        {"the other's step without a stop condition",
         [](Cycle&, Cycle& o) { tighteningOf(o, 0, 1)->getItsTighteningStrategy()->deleteItsStopCondition(); }, false,
         "[TU:1]Cycle", "StopCondition for comparison is NULL", "ERROR"},
        {"stop-condition kinds", [](Cycle&, Cycle& o) { tightenWith(o, 1); }, false, "[TU:1]Cycle",
         "StopCondition differents", "WARNING"},
        {"angle stop conditions differing in the angle threshold only",
         [](Cycle& m, Cycle& o) {
             // Both sides need the angle kind; with one side changed, the comparison would already
             // end at the differing kinds.
             tightenWith(m, 1);
             tightenWith(o, 1);
             // Fetched after the rebuild, since the earlier stop condition went with the old
             // action. The angle threshold counts for torque stop conditions, as a row above
             // shows, but not for angle ones.
             stopOf(o, 0, 1)->getItsMonitoringAngle()->setRAngleThreshold(5);
         },
         true, "", "", ""},
        {"target angle",
         [](Cycle& m, Cycle& o) {
             tightenWith(m, 1);
             tightenWith(o, 1);
             static_cast<ControlAngle*>(stopOf(o, 0, 1))->setRTargetAngle(33);
         },
         false, "[TU:1]Cycle", "TargetAngle differents", "WARNING"},
        {"abort torque",
         [](Cycle& m, Cycle& o) {
             tightenWith(m, 1);
             tightenWith(o, 1);
             stopOf(o, 0, 1)->setRAbortTorque(33);
         },
         false, "[TU:1]Cycle", "AbortTorque differents", "WARNING"},
        {"another stop-condition kind on both sides",
         [](Cycle& m, Cycle& o) {
             // The kinds match, 2 and 2, so the kind check passes, but only torque and angle
             // conditions have values to compare. Any other kind ends as unequal, even between
             // identical sides, with the number in the text and no spindle tag.
             tightenWith(m, 2);
             tightenWith(o, 2);
         },
         false, "Cycle", "Unexpected StopCondition: 2", "ERROR"},
    };
    Cycle reference;
    populate(reference);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // At CRITICAL neither warnings nor errors are written, yet the result must be the same:
        // the answer may not depend on whether the difference is logged.
        for (int32_t level : {Loggable::WARNING, Loggable::CRITICAL}) {
            // Copied anew for each level because the change alters them; the reference itself
            // stays untouched for the rows that follow.
            Cycle mine(reference);
            Cycle other(reference);
            // Runs before the capture starts, so anything logged while the PSets are being changed
            // stays out of the checked text.
            c.change(mine, other);
            LogLevelScope scope(level);
            LogCapture log;
            const bool equal = mine.compareLUNETAdvancedParameters(other);
            const std::string logged = log.text();
            EXPECT_EQ(equal, c.equal);
            // Moves on to the next level, not to the next row. Rows without a text must log
            // nothing at WARNING either.
            if (*c.text == '\0' || level == Loggable::CRITICAL) {
                EXPECT_EQ(logged, "");
                continue;
            }
            // Searching backwards from position 0 can match only at the start, so this checks that
            // the log begins with the level.
            EXPECT_EQ(logged.rfind(std::string(c.level) + " | ", 0), 0u) << logged;
            // The separators on both sides make the match exact: "Cycle" is not found in a record
            // tagged "[TU:1]Cycle", because " | " must stand directly before it.
            EXPECT_NE(logged.find(std::string(" | ") + c.unit + "|L"), std::string::npos) << logged;
            EXPECT_NE(logged.find(std::string("|compareLUNETAdvancedParameters|") + c.text + "\n"), std::string::npos)
                << logged;
        }
    }

    // Two new PSets compare equal; the step counts are brought up to date.
    Cycle empty, otherEmpty;
    EXPECT_TRUE(empty.compareLUNETAdvancedParameters(otherEmpty));
}

} // namespace cycleadvancedcomparisontest
