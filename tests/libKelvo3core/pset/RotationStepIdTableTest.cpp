// One value of one step for one spindle by parameter id, read from a PSet through its rotation step: the step's
// own ids, each step kind's path down to its motor control, strategy and monitoring conditions, the bounds that
// make an id not found, the unsigned form, the PSet's own look-up, and the record of a step kind nobody reads.
#include "PsetTestSupport.h"

#include "conditions/ControlYieldPoint.h"
#include "conditions/StopCondition.h"
#include "pset/Cycle.h"
#include "pset/EndMacStep.h"
#include "pset/ExternalToolStep.h"
#include "pset/LooseningOnNOKStep.h"
#include "pset/LooseningStep.h"
#include "pset/RotationMacStep.h"
#include "pset/SelfTapStep.h"
#include "pset/Strategy.h"
#include "pset/TighteningMotorCtrl.h"
#include "pset/TighteningStep.h"

#include <functional>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace rotationstepidtabletest {

using namespace psettest;

namespace {

// Both sentinels are put into the output arguments before a reading, so an unchanged value shows
// that nothing was written. That is expected of an id not found and also of id 55, which is found
// but delivers no number. A new row must not use these numbers as a real setting, or it could no
// longer tell a write from none.
constexpr double kUntouched = -12345.5;
constexpr uint32_t kUntouchedU = 777u;

// Gives null for a step without a strategy. The two helpers below dereference the result
// unchecked, so a setup may call them only where both a strategy and a stop condition exist; the
// rows of kind -1 therefore set nothing but the maximum time.
StopCondition* stopConditionOf(SpindleAction* action)
{
    Strategy* strategy = action->getStrategy();
    return strategy != nullptr ? strategy->getItsStopCondition() : nullptr;
}

MonitoringAngle* angleOf(SpindleAction* action)
{
    return stopConditionOf(action)->getItsMonitoringAngle();
}

MonitoringTorque* torqueOf(SpindleAction* action)
{
    return stopConditionOf(action)->getItsMonitoringTorque();
}

// The cast is not checked at run time and is valid only for a TighteningStep, so only rows of kind
// 0 use it.
TighteningMotorCtrl* tighteningCtrlOf(SpindleAction* action)
{
    return static_cast<TighteningStep*>(action)->getItsTighteningMotorCtrl();
}

// A tightening step that says it is of a kind no reading knows.
class StepOfUnknownKind : public TighteningStep {
public:
    // Only the reported number differs; the object keeps all the content of a tightening step. A
    // refused reading is thus due to the number 11, just past the kinds 0 to 10 of the table, and
    // not to a missing part.
    int32_t getStepKind() const override { return 11; }
};

} // namespace

// Each row builds a new PSet, changes one setting at most and reads one id as double and as
// unsigned, first from the rotation step and then from the PSet. It then asks for the same id at
// places that cannot answer and checks that neither the value nor the log was touched.
TEST(RotationStepIdTable, EachKindAnswersItsIdsThroughThePset)
{
    registerPackages();
    using Setup = std::function<void(RotationMacStep&, SpindleAction*)>;
    // When found is false, the two expected numbers are ignored and the sentinels are expected
    // instead; the zeros in those rows are only fillers.
    struct Case {
        const char* what;
        int kind; // -1: a self-tap step without a strategy
        // Goes to the step's constructor together with the kind and picks the variant, for example
        // 0 or 1 for a standard or advanced self-tap. Rows of kind -1 do not use it.
        int32_t argument;
        int32_t id;
        // Runs once the PSet is complete, with the rotation step and the step object of spindle 0.
        // It may be null when the row needs no change.
        Setup setup;
        bool found;
        double asDouble;
        // The unsigned form drops the fraction, so 2.75 gives 2 and 150.9 gives 150. A setting of
        // -1 wraps to 4294967295, which is 2 to the power 32 minus 1.
        uint32_t asUnsigned;
    };
    // Some rows come in pairs around a bound: speed control 3 is found and 4 is not, angle
    // monitoring 2 is found and 3 is not, while -1 still counts as a value.
    const Case cases[] = {
        // The rotation step's own ids, whatever its step object.
        {"continue on NOK", 3, 0, 50, [](RotationMacStep& s, SpindleAction*) { s.setBContinueOnNok(true); }, true, 1,
         1},
        {"ignore NOK", 0, 0, 51, [](RotationMacStep& s, SpindleAction*) { s.setBIgnoreNokForFinalReporting(false); },
         true, 0, 0},
        {"reject on timeout", 9, 12, 52, [](RotationMacStep& s, SpindleAction*) { s.setBRejectOnTimeout(true); }, true,
         1, 1},
        {"store results", 0, 0, 53, [](RotationMacStep& s, SpindleAction*) { s.setBStoreResults(true); }, true, 1, 1},
        {"post-step delay", 0, 0, 54, [](RotationMacStep& s, SpindleAction*) { s.setRPostStepDelay(2.75); }, true, 2.75,
         2},
        {"enabled spindles", 0, 0, 55, nullptr, true, kUntouched, kUntouchedU},
        // Tightening: common ids, the tightening motor control, the motor control's own, the strategy.
        {"tightening max time", 0, 0, 100, [](RotationMacStep&, SpindleAction* a) { a->setRMaximumTime(7.5); }, true,
         7.5, 7},
        {"hold downshift", 0, 0, 212,
         [](RotationMacStep&, SpindleAction* a) { tighteningCtrlOf(a)->setBHoldDownshiftTorque(true); }, true, 1, 1},
        {"downshift speed", 0, 0, 213,
         [](RotationMacStep&, SpindleAction* a) { tighteningCtrlOf(a)->setRDownshiftSpeed(150.9); }, true, 150.9, 150},
        {"speed control 3", 0, 0, 217,
         [](RotationMacStep&, SpindleAction* a) { tighteningCtrlOf(a)->setTEnumSpeedControl(3); }, true, 3, 3},
        {"speed control 4", 0, 0, 217,
         [](RotationMacStep&, SpindleAction* a) { tighteningCtrlOf(a)->setTEnumSpeedControl(4); }, false, 0, 0},
        {"number of turns", 0, 0, 221,
         [](RotationMacStep&, SpindleAction* a) { tighteningCtrlOf(a)->setUiNbTurns(12); }, true, 12, 12},
        {"ramp up", 0, 0, 225,
         [](RotationMacStep&, SpindleAction* a) { tighteningCtrlOf(a)->setBAccelerationRampUpEnabled(true); }, true, 1,
         1},
        {"motor speed", 0, 0, 204, [](RotationMacStep&, SpindleAction* a) { tighteningCtrlOf(a)->setRSpeed(900); },
         true, 900, 900},
        {"angle threshold", 0, 0, 512, [](RotationMacStep&, SpindleAction* a) { angleOf(a)->setRAngleThreshold(4.5); },
         true, 4.5, 4},
        {"max angle", 0, 0, 513, [](RotationMacStep&, SpindleAction* a) { angleOf(a)->setRMaxAngle(270); }, true, 270,
         270},
        {"min angle", 0, 0, 514, [](RotationMacStep&, SpindleAction* a) { angleOf(a)->setRMinAngle(90); }, true, 90,
         90},
        {"angle monitoring", 0, 0, 515,
         [](RotationMacStep&, SpindleAction* a) { angleOf(a)->setTEnumAngleMonitoring(2); }, true, 2, 2},
        {"angle monitoring off", 0, 0, 515,
         [](RotationMacStep&, SpindleAction* a) { angleOf(a)->setTEnumAngleMonitoring(-1); }, true, -1, 4294967295u},
        {"angle monitoring 3", 0, 0, 515,
         [](RotationMacStep&, SpindleAction* a) { angleOf(a)->setTEnumAngleMonitoring(3); }, false, 0, 0},
        {"max torque", 0, 0, 542, [](RotationMacStep&, SpindleAction* a) { torqueOf(a)->setRMaxTorque(14.25); }, true,
         14.25, 14},
        {"min torque", 0, 0, 543, [](RotationMacStep&, SpindleAction* a) { torqueOf(a)->setRMinTorque(9.5); }, true,
         9.5, 9},
        {"torque monitoring", 0, 0, 544,
         [](RotationMacStep&, SpindleAction* a) { torqueOf(a)->setTEnumTorqueMonitoring(1); }, true, 1, 1},
        {"offset reset", 0, 0, 561, [](RotationMacStep&, SpindleAction* a) { torqueOf(a)->setBOffsetReset(true); },
         true, 1, 1},
        // Self-tap: the strategy only when it is a standard or advanced self-tap one.
        {"self-tap motor", 1, 0, 204,
         [](RotationMacStep&, SpindleAction* a) { static_cast<SelfTapStep*>(a)->getMotorCtrl()->setRSpeed(300); }, true,
         300, 300},
        {"self-tap standard", 1, 0, 542, [](RotationMacStep&, SpindleAction* a) { torqueOf(a)->setRMaxTorque(3); },
         true, 3, 3},
        {"self-tap advanced", 1, 1, 543, [](RotationMacStep&, SpindleAction* a) { torqueOf(a)->setRMinTorque(2); },
         true, 2, 2},
        {"self-tap, no strategy", -1, 0, 542, nullptr, false, 0, 0},
        {"self-tap, no strategy, common", -1, 0, 100, [](RotationMacStep&, SpindleAction* a) { a->setRMaximumTime(4); },
         true, 4, 4},
        // Loosening: its own release angle, the motor control, the stop condition of kind 0 or 1 only.
        {"release angle", 2, 0, 160,
         [](RotationMacStep&, SpindleAction* a) { static_cast<LooseningStep*>(a)->setRReleaseAngleAfterClutching(45); },
         true, 45, 45},
        {"loosening by torque", 2, 0, 513, [](RotationMacStep&, SpindleAction* a) { angleOf(a)->setRMaxAngle(30); },
         true, 30, 30},
        {"loosening by angle", 2, 1, 542, [](RotationMacStep&, SpindleAction* a) { torqueOf(a)->setRMaxTorque(8); },
         true, 8, 8},
        {"loosening by yield point", 2, 0, 542,
         [](RotationMacStep&, SpindleAction* a) {
             // The new condition must be in place before the limit is set, or the 8 would go into
             // the one being deleted. The row above reads the same id and limit successfully, so
             // here the kind of the stop condition alone makes a limit that is really present not
             // found.
             Strategy* strategy = a->getStrategy();
             strategy->deleteItsStopCondition();
             strategy->setItsStopCondition(new ControlYieldPoint());
             strategy->getItsStopCondition()->getItsMonitoringTorque()->setRMaxTorque(8);
         },
         false, 0, 0},
        // Jog: nothing but the rotation step's own ids.
        {"jog common", 3, 0, 100, [](RotationMacStep&, SpindleAction* a) { a->setRMaximumTime(3); }, false, 0, 0},
        {"jog motor", 3, 0, 201, nullptr, false, 0, 0},
        // Prevailing: its own reading, strategy included.
        {"prevailing common", 4, 0, 100, [](RotationMacStep&, SpindleAction* a) { a->setRMaximumTime(6); }, true, 6, 6},
        {"prevailing max torque", 4, 0, 542,
         [](RotationMacStep&, SpindleAction* a) { torqueOf(a)->setRMaxTorque(1.5); }, true, 1.5, 1},
        // The jog-like steps: common ids and their motor control, nothing of a stop condition.
        {"loosening on NOK motor", 5, 0, 201,
         [](RotationMacStep&, SpindleAction* a) {
             static_cast<LooseningOnNOKStep*>(a)->getItsMotorCtrl()->setRRotationAngle(720);
         },
         true, 720, 720},
        {"loosening on NOK above 225", 5, 0, 542, nullptr, false, 0, 0},
        {"socket release", 6, 0, 100, [](RotationMacStep&, SpindleAction* a) { a->setRMaximumTime(2); }, true, 2, 2},
        {"vibration above 225", 7, 0, 542, nullptr, false, 0, 0},
        // External tool: its four signal ids, then its strategy.
        {"OK input source", 8, 0, 150,
         [](RotationMacStep&, SpindleAction* a) {
             static_cast<ExternalToolStep*>(a)->setTTighteningOKInputSource(216);
         },
         true, 216, 216},
        {"NOK signal type", 8, 0, 153,
         [](RotationMacStep&, SpindleAction* a) { static_cast<ExternalToolStep*>(a)->setTTighteningNOKSignalType(1); },
         true, 1, 1},
        {"external max torque", 8, 0, 542, [](RotationMacStep&, SpindleAction* a) { torqueOf(a)->setRMaxTorque(11); },
         true, 11, 11},
        // Residual torque/angle: common ids, then its stop condition of kind 14.
        {"residual common", 10, 14, 100, [](RotationMacStep&, SpindleAction* a) { a->setRMaximumTime(5); }, true, 5, 5},
        {"residual max torque", 10, 14, 542, [](RotationMacStep&, SpindleAction* a) { torqueOf(a)->setRMaxTorque(21); },
         true, 21, 21},
        {"nobody's id", 0, 0, 999, nullptr, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Cycle pset;
        // A kind of 0 or more lets the constructor make the step object; for -1 the step starts
        // without that choice and gets a self-tap object for spindle 0 just below.
        auto* step = c.kind >= 0 ? new RotationMacStep(static_cast<uint32_t>(c.kind), c.argument)
                                 : new RotationMacStep();
        if (c.kind < 0) {
            ASSERT_TRUE(step->createSpindleAction("0", 1, 0));
        }
        step->setSEnabledSpindle("0");
        // The order of adding fixes the step numbers used further down: the rotation step is 0,
        // the end step is 1, and 7 does not exist.
        pset.addItsMacStep(step);
        pset.addItsMacStep(new EndMacStep());
        SpindleAction* action = step->getSpindleActionOfSpindle(0);
        ASSERT_NE(action, nullptr);
        // The strategy is taken away before the setup runs, so id 542 has nothing to read while
        // the common id 100 must still answer 4.
        if (c.kind < 0)
            static_cast<SelfTapStep*>(action)->setItsSelfTapStrategy(nullptr);
        // A null setup becomes an empty std::function, and calling that would throw.
        if (c.setup)
            c.setup(*step, action);
        const double expected = c.asDouble;
        const uint32_t expectedU = c.asUnsigned;

        // The capture starts after building and setup, so the silence checked at the end concerns
        // the readings alone.
        LogLevelScope level(7);
        LogCapture log;
        double value = kUntouched;
        uint32_t whole = kUntouchedU;
        // The type of the last argument selects the overload, double here and unsigned in the next
        // call.
        EXPECT_EQ(step->find(0, c.id, value), c.found);
        EXPECT_EQ(step->find(0, c.id, whole), c.found);
        EXPECT_EQ(value, c.found ? expected : kUntouched);
        EXPECT_EQ(whole, c.found ? expectedU : kUntouchedU);
        // The PSet's look-up reads the same through the step number.
        value = kUntouched;
        // Without this reset the results of the step's own readings would still be there, and a
        // PSet look-up that wrote nothing would pass.
        whole = kUntouchedU;
        // The arguments are the step number, then the spindle, then the id.
        EXPECT_EQ(pset.getParameterValue(0, 0, c.id, value), c.found);
        EXPECT_EQ(pset.getParameterValue(0, 0, c.id, whole), c.found);
        EXPECT_EQ(value, c.found ? expected : kUntouched);
        EXPECT_EQ(whole, c.found ? expectedU : kUntouchedU);
        // Not a rotation step, a missing step, a spindle without an entry: false, value untouched.
        value = kUntouched;
        EXPECT_FALSE(pset.getParameterValue(1, 0, c.id, value));
        EXPECT_FALSE(pset.getParameterValue(7, 0, c.id, value));
        // Ids 50 to 55 belong to the rotation step itself and depend on no spindle's step object,
        // so a miss for spindle 3 is required only of the higher ids.
        if (c.id > 55) {
            EXPECT_FALSE(pset.getParameterValue(0, 3, c.id, value));
        }
        EXPECT_EQ(value, kUntouched);
        EXPECT_EQ(log.text(), "") << "not found is silent";
    }
}

TEST(RotationStepIdTable, AStepKindNobodyReadsIsLogged)
{
    registerPackages();
    RotationMacStep step;
    // The step object is both added to the rotation step and linked to the entry of spindle 2; the
    // entry is what leads a reading for that spindle to it.
    auto* odd = new StepOfUnknownKind();
    step.addItsSpindleAction(odd);
    IdBroche* entry = step.newItsIdBroche();
    entry->setISpindleNb(2);
    entry->setItsSpindleAction(odd);
    double value = kUntouched;
    uint32_t whole = kUntouchedU;
    {
        LogLevelScope level(2);
        LogCapture log;
        // Both ids are answered for an ordinary tightening step, 542 by its strategy and 100 as a
        // common id, so the unknown kind must stop even the common ones.
        EXPECT_FALSE(step.find(2, 542, value));
        EXPECT_FALSE(step.find(2, 100, whole));
        // The text includes the line number in RotationMacStep.h, so an edit that moves the
        // logging line there must be followed here. Both overloads are expected to log from that
        // one line.
        const std::string record = "RotationMacStep.h|L329|find|Unknown spindle action 11";
        std::size_t records = 0;
        for (std::size_t at = log.text().find(record); at != std::string::npos; at = log.text().find(record, at + 1))
            ++records;
        EXPECT_EQ(records, 2u) << "one record per reading: " << log.text();
    }
    EXPECT_EQ(value, kUntouched);
    EXPECT_EQ(whole, kUntouchedU);
    {
        // A new capture keeps the records of the readings above out of this check. The line number
        // is left open here, so moving code in RotationMacStep.cpp does not disturb it.
        LogLevelScope level(2);
        LogCapture log;
        EXPECT_FALSE(step.findAndSet(2, 542, 1.0));
        EXPECT_NE(log.text().find("RotationMacStep.cpp|L"), std::string::npos) << log.text();
        EXPECT_NE(log.text().find("|findAndSet|Unknown spindle action 11"), std::string::npos) << log.text();
    }
    {
        // The answer stays false at the lower level; only the record disappears.
        LogLevelScope level(1);
        LogCapture log;
        EXPECT_FALSE(step.find(2, 542, value));
        EXPECT_EQ(log.text(), "") << "below level 2 nothing is written";
    }
    // The own ids need no step object, whatever its kind.
    EXPECT_TRUE(step.find(2, 55, value));
    // The id is found, yet the sentinel stays, as in the table's row for the enabled spindles.
    EXPECT_EQ(value, kUntouched);
}

} // namespace rotationstepidtabletest
