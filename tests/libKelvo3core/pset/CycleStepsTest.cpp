// The PSet's step operations and look-ups: macro steps made by kind, erased, moved and renumbered (jump
// targets and NOK jump ids follow their steps), one spindle's step and its stop condition and parameters,
// the spindle and tool questions, the spindle number made the only one, and the pulse-mode rule.
#include "CycleTestSupport.h"

#include "conditions/StopCondition.h"
#include "pset/ExternalToolStep.h"
#include "pset/PsetInfo.h"
#include "pset/SpindleAction.h"

#include <functional>
#include <memory>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace cyclestepstest {

using namespace psettest;

namespace {

// Steps "r0" (rotation), "s" (synchronisation), "j" (jump to "r3", number 4), "r3" (rotation) and "n" (action
// on NOK: first jump id 1 to "r0", last jump id 4 to "r3").
void fiveSteps(Cycle& pset)
{
    // Steps are numbered from 0 in the order of adding, while jump targets and NOK jump ids count
    // from 1. Target 4 therefore means the step at number 3, "r3", and id 1 means "r0" at number
    // 0. The expected targets in the edit tables are all in this one-based form.
    pset.addItsMacStep(rotationStep("r0", "1", 0, 0));
    pset.addItsMacStep(new SynchroMacStep());
    // The comment is set through the PSet, which works because the synchronisation step was added
    // second and so has number 1.
    pset.getMacStep(1)->setSComment("s");
    auto* jump = new JumpMacStep();
    jump->setSComment("j");
    jump->setUiStepNumber(4);
    pset.addItsMacStep(jump);
    pset.addItsMacStep(rotationStep("r3", "1", 2, 0));
    auto* nok = new ActionOnNOKMacStep();
    nok->setSComment("n");
    nok->setOnFirstTest_uiJumpStepId(1);
    nok->setOnLastTest_uiJumpStepId(4);
    pset.addItsMacStep(nok);
}

// The jump's target, the NOK action's first and last jump ids.
std::vector<uint32_t> targetsOf(const Cycle& pset)
{
    // Three places, all 0 at first: a target that stays 0 means that the PSet has no step of that
    // kind. Were there several jumps, the last one would win.
    std::vector<uint32_t> targets(3, 0);
    for (const auto& entry : pset.getItsMacStep()) {
        if (const auto* jump = dynamic_cast<const JumpMacStep*>(entry.second))
            targets[0] = jump->getUiStepNumber();
        if (const auto* nok = dynamic_cast<const ActionOnNOKMacStep*>(entry.second)) {
            targets[1] = nok->getOnFirstTest_uiJumpStepId();
            targets[2] = nok->getOnLastTest_uiJumpStepId();
        }
    }
    return targets;
}

// One edit of the five steps and the state expected after it. The order holds the step comments,
// the targets are laid out as in targetsOf(), and the logged text is a fragment to look for; an
// empty one demands that nothing is logged.
struct EditCase {
    const char* what;
    std::function<bool(Cycle&)> edit;
    bool done;
    std::vector<std::string> order;
    std::vector<uint32_t> targets;
    const char* logged;
};

// Each case starts from a new PSet, so the edits don't build on each other and a refused one can
// be compared with the untouched order.
void runEdits(const std::vector<EditCase>& cases)
{
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.what);
        Cycle pset;
        fiveSteps(pset);
        LogLevelScope level(Loggable::NOTICE);
        LogCapture log;
        const bool done = c.edit(pset);
        // The log is read before the checks, so nothing that the look-ups below might write can be
        // taken for output of the edit.
        const std::string logged = log.text();
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(commentsOf(pset), c.order);
        EXPECT_EQ(pset.getNbMacStep(), c.order.size());
        EXPECT_EQ(targetsOf(pset), c.targets);
        if (*c.logged == '\0')
            EXPECT_EQ(logged, "");
        else
            EXPECT_NE(logged.find(c.logged), std::string::npos) << logged;
    }
}

} // namespace

TEST(CycleSteps, MacStepsMadeByKind)
{
    registerPackages();
    Cycle pset;
    const char* const names[] = {"RotationMacStep", "ActionOnNOKMacStep", "JumpMacStep", "EndMacStep",
                                 "SynchroMacStep"};
    for (int32_t kind = 0; kind < 5; ++kind) {
        SCOPED_TRACE(kind);
        // The last two arguments matter to the rotation step, which passes them on as the kind of
        // its action and of its stop condition. The new step goes to the end, so in this loop its
        // number equals its kind.
        MacStep* step = pset.createMacStep(kind, 2, 0);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->getClassName(), OMString(names[kind]));
        EXPECT_EQ(step->getMacStepType(), kind);
        EXPECT_EQ(pset.getMacStep(static_cast<uint32_t>(kind)), step);
        EXPECT_EQ(step->getNumOfTheStep(), static_cast<uint32_t>(kind));
    }
    // The rotation step runs spindle "0" with a step of the given kind; the action on NOK has one record.
    EXPECT_EQ(pset.getStepKindOfSpindle(0, 0), 2);
    EXPECT_EQ(static_cast<ActionOnNOKMacStep*>(pset.getMacStep(1))->getItsActOnNOKParametersPerSpin().getCount(), 1u);
    // Kinds outside 0 to 4 give null and add nothing, which the final count of 5 confirms.
    EXPECT_EQ(pset.createMacStep(7, 0, 0), nullptr);
    EXPECT_EQ(pset.createMacStep(-1, 0, 0), nullptr);
    EXPECT_EQ(pset.updateNbMacStep(), 5u);
}

TEST(CycleSteps, ErasingAStepRenumbersTheOthersAndJumpsFollowTheirSteps)
{
    registerPackages();
    // Without "s", the step "r3" moves from number 3 to 2, so the targets on it go from 4 to 3
    // while "r0" keeps 1. Erasing "r0" also takes "r3" to 3, but the first NOK id keeps 1, which
    // now names "s". After "r3" itself is erased, the 4 remains and names "n". Numbers 0 to 4
    // exist, so 5 is refused and the PSet stays as it was.
    runEdits({
        {"erase the synchronisation",
         [](Cycle& p) { return p.eraseAMacStep(1); },
         true,
         {"r0", "j", "r3", "n"},
         {3, 1, 3},
         ""},
        {"erase the first step",
         [](Cycle& p) { return p.eraseAMacStep(0); },
         true,
         {"s", "j", "r3", "n"},
         {3, 1, 3},
         ""},
        // A target whose step is gone keeps its number.
        {"erase a jump target",
         [](Cycle& p) { return p.eraseAMacStep(3); },
         true,
         {"r0", "s", "j", "n"},
         {4, 1, 4},
         ""},
        {"number not below the count",
         [](Cycle& p) { return p.eraseAMacStep(5); },
         false,
         {"r0", "s", "j", "r3", "n"},
         {4, 1, 4},
         "|eraseAMacStep|wrong mac step id"},
    });
}

// A move changes the numbers of the steps between source and destination, and a jump must still
// reach the same step as before. A refused move must leave both order and targets alone.
TEST(CycleSteps, MovingAStepShiftsThoseBetweenAndJumpsFollowTheirSteps)
{
    registerPackages();
    // Moving "r0" from 0 to 2 gives it the one-based id 3, while "r3" stays at 4. Destination 39
    // lies past the end and is taken as the last place: "r0" becomes 5 and "r3" 3. Moving "n" to
    // the front shifts the rest by one, so 4 becomes 5 and 1 becomes 2. Destination 40 is refused
    // outright, not cut down to the last place.
    runEdits({
        {"first to position 2",
         [](Cycle& p) { return p.moveMacStep(0, 2); },
         true,
         {"s", "j", "r0", "r3", "n"},
         {4, 3, 4},
         ""},
        {"first to destination 39: last",
         [](Cycle& p) { return p.moveMacStep(0, 39); },
         true,
         {"s", "j", "r3", "n", "r0"},
         {3, 5, 3},
         ""},
        {"last to the front",
         [](Cycle& p) { return p.moveMacStep(4, 0); },
         true,
         {"n", "r0", "s", "j", "r3"},
         {5, 2, 5},
         ""},
        {"to its own place",
         [](Cycle& p) { return p.moveMacStep(2, 2); },
         true,
         {"r0", "s", "j", "r3", "n"},
         {4, 1, 4},
         ""},
        {"destination 40",
         [](Cycle& p) { return p.moveMacStep(0, 40); },
         false,
         {"r0", "s", "j", "r3", "n"},
         {4, 1, 4},
         "|moveMacStep|destination step id out of bound"},
        {"missing source",
         [](Cycle& p) { return p.moveMacStep(5, 0); },
         false,
         {"r0", "s", "j", "r3", "n"},
         {4, 1, 4},
         "|moveMacStep|source step id doesn't exist"},
    });
}

TEST(CycleSteps, ARemovedStepLeavesAGapThatRenumberingCloses)
{
    registerPackages();
    Cycle pset;
    fiveSteps(pset);
    // Removal hands the step back without deleting it, so the test takes ownership. The pointer
    // has to be fetched before the removal, because afterwards number 1 answers null.
    std::unique_ptr<MacStep> removed(pset.getMacStep(1));
    pset.removeItsMacStep(removed.get());
    EXPECT_EQ(pset.getNbMacStep(), 4u);
    EXPECT_EQ(pset.getMacStep(1), nullptr);
    // Added after the gap, the step overwrites none.
    pset.addItsMacStep(new EndMacStep());
    // Numbers 0, 2, 3 and 4 are in use, so the count of 4 would be a wrong number for a new step:
    // "n" is there already. The step gets 5, one past the highest.
    EXPECT_EQ(pset.getMacStep(5)->getMacStepType(), 3);
    EXPECT_EQ(pset.updateNbMacStep(), 5u);
    // Closing the gap moves "r3" from 3 to 2, so the targets on it change from 4 to 3. The end
    // step was given no comment, and its default shows as a single space in the list below.
    pset.renumberMacSteps();
    EXPECT_EQ(commentsOf(pset), (std::vector<std::string>{"r0", "j", "r3", "n", " "}));
    EXPECT_EQ(targetsOf(pset), (std::vector<uint32_t>{3, 1, 3}));
    pset.deleteAllMacSteps();
    EXPECT_EQ(pset.getNbMacStep(), 0u);
    // Both look-ups answer -1 when no rotation step exists, since 0 is a valid step number.
    EXPECT_EQ(pset.getLastRotationMacStepId(), -1);
    EXPECT_EQ(pset.getFirstRotationMacStepId(), -1);
}

TEST(CycleSteps, OneSpindlesStepItsStopConditionAndItsParameters)
{
    registerPackages();
    Cycle pset;
    RotationMacStep* first = rotationStep("first", "1,2", 0, 0); // torque tightening shared by 1 and 2
    ASSERT_TRUE(first->createSpindleAction("3", 8, 1)); // external tool, angle stop condition
    // Spindle 3 is put first on purpose: the first tool asked for below is 3, so an answer that
    // picked the lowest number, 1, would fail.
    first->setSEnabledSpindle("3,1,2");
    first->setRPostStepDelay(1.5);
    pset.addItsMacStep(first);
    pset.addItsMacStep(new JumpMacStep());
    RotationMacStep* jog = rotationStep("jog", "1", 3, 0);
    // The enabled text is emptied but the entry of spindle 1 stays. The look-ups below therefore
    // still find its jog action, while the first tool of this step is 0.
    jog->setSEnabledSpindle("");
    pset.addItsMacStep(jog);
    {
        // The raised log level applies just while this step is built; the braces end it before the
        // checks.
        LogLevelScope quiet(Loggable::CRITICAL);
        pset.addItsMacStep(rotationStep("residual", "2", 10, 14));
    }
    pset.addItsMacStep(new EndMacStep());

    struct Case {
        uint32_t step, spindle;
        int32_t kind;
        bool external;
        int32_t stopType; // -1: no type answered
    };
    // Falls back to -2, which isn't a type used here, so a null stop condition fails the next
    // expectation instead of being dereferenced.
    const int32_t residualType = pset.getStopCondition(3, 2) != nullptr ? pset.getStopCondition(3, 2)->getType() : -2;
    EXPECT_EQ(residualType, 14);
    // The rows without an action cover three ways to miss: a spindle that the step doesn't have
    // (7), a step that isn't a rotation (1) and a number with no step (9). The jog row is
    // different: it has an action, yet no stop condition type is answered.
    const Case cases[] = {
        {0, 1, 0, false, 0},   {0, 2, 0, false, 0},  {0, 3, 8, true, 1},    {0, 7, -1, false, -1},
        {1, 1, -1, false, -1}, {2, 1, 3, false, -1}, {3, 2, 10, false, 14}, {9, 1, -1, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "step " << c.step << " spindle " << c.spindle);
        SpindleAction* action = pset.getSpindleAction(c.step, c.spindle);
        EXPECT_EQ(action != nullptr, c.kind >= 0);
        EXPECT_EQ(pset.getStepKindOfSpindle(c.step, c.spindle), c.kind);
        EXPECT_EQ(pset.getExternalToolStep(c.step, c.spindle) != nullptr, c.external);
        // When there is no type to answer, the call must return false and leave the argument
        // alone, so the 99 has to come back.
        int32_t type = 99;
        EXPECT_EQ(pset.getStopConditionType(c.step, c.spindle, type), c.stopType >= 0);
        EXPECT_EQ(type, c.stopType >= 0 ? c.stopType : 99);
    }
    // The same object, not two equal ones: a change made for spindle 1 applies to spindle 2 as
    // well.
    EXPECT_EQ(pset.getSpindleAction(0, 1), pset.getSpindleAction(0, 2));

    // Parameters by id through the rotation step (54: its post-step delay); any other macro step answers
    // false and leaves the value.
    struct Read {
        uint32_t step;
        bool found;
        double value;
    };
    // The same parameter is read as a double and as a whole number. The delay of 1.5 comes back as
    // 1 in the second form, so the fraction is cut off, not rounded. The start values -7 and 77
    // show that a failed read writes nothing.
    for (const Read& r : {Read{0, true, 1.5}, Read{1, false, -7}, Read{4, false, -7}, Read{9, false, -7}}) {
        SCOPED_TRACE(r.step);
        double real = -7;
        uint32_t whole = 77;
        EXPECT_EQ(pset.getParameterValue(r.step, 1, 54, real), r.found);
        EXPECT_EQ(real, r.value);
        EXPECT_EQ(pset.getParameterValue(r.step, 1, 54, whole), r.found);
        EXPECT_EQ(whole, r.found ? 1u : 77u);
    }

    // The first enabled spindle (in text order), 0 for none; a missing or non-rotation step is logged.
    struct First {
        uint32_t step;
        bool found;
        uint32_t tool;
        const char* logged;
    };
    // A step with no enabled spindle is still a success with tool 0, so callers must tell that 0
    // from a failure by the return value. On failure the argument keeps its 55.
    const First firsts[] = {
        {0, true, 3, ""},
        {2, true, 0, ""},
        {1, false, 55,
         "|getFirstToolUsedInMacStep|Could not get tool id beacause either, 1 - pMacStep is null : false, "
         "2 - Step is not a rotation mac step"},
        {9, false, 55,
         "|getFirstToolUsedInMacStep|Could not get tool id beacause either, 1 - pMacStep is null : true, "
         "2 - Step is not a rotation mac step"},
    };
    for (const First& f : firsts) {
        SCOPED_TRACE(f.step);
        uint32_t tool = 55;
        LogLevelScope level(Loggable::ERROR);
        LogCapture log;
        const bool found = pset.getFirstToolUsedInMacStep(f.step, tool);
        const std::string logged = log.text();
        EXPECT_EQ(found, f.found);
        EXPECT_EQ(tool, f.tool);
        if (*f.logged == '\0')
            EXPECT_EQ(logged, "");
        else
            EXPECT_NE(logged.find(f.logged), std::string::npos) << logged;
    }

    // The first and last rotation steps are at 0 and 3; the jump at 1 and the end step at 4 don't
    // count.
    EXPECT_EQ(pset.getFirstRotationMacStepId(), 0);
    EXPECT_EQ(pset.getLastRotationMacStepId(), 3);
    EXPECT_TRUE(pset.isSpindleUsed(3));
    EXPECT_FALSE(pset.isSpindleUsed(4));
    EXPECT_TRUE(pset.hasResidualTorqueAngleStep());
    EXPECT_FALSE(pset.hasPrevailingStep());
    // Kind 4 is the prevailing step. It is added after the negative check, so the same PSet shows
    // both answers.
    pset.addItsMacStep(rotationStep("prevailing", "1", 4, 0));
    EXPECT_TRUE(pset.hasPrevailingStep());
}

TEST(CycleSteps, PulseModeIsRefusedWithMoreThanOneTighteningOrLooseningStep)
{
    registerPackages();
    struct Step {
        uint32_t kind;
        int32_t pulseMode;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        bool allowed;
    };
    // Two conditions must meet for a refusal: more than one step of kind 0 or 2, and pulse mode on
    // one of them. A jog (kind 3) doesn't add to the number, so a tightening step with a pulsed
    // jog is allowed, while tightening with a pulsed loosening is not.
    const Case cases[] = {
        {"one tightening step in pulse mode", {{0, 1}}, true},
        {"two tightening steps, one in pulse mode", {{0, 1}, {0, 0}}, false},
        {"two tightening steps, none in pulse mode", {{0, 0}, {0, 0}}, true},
        {"tightening and loosening, the loosening in pulse mode", {{0, 0}, {2, 1}}, false},
        {"tightening and a jog in pulse mode", {{0, 0}, {3, 1}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Cycle pset;
        for (const Step& s : c.steps) {
            RotationMacStep* step = rotationStep("", "1", s.kind, 0);
            // The mode belongs to the action inside the rotation step, so it is set there, before
            // the step is handed to the PSet.
            step->getItsSpindleAction().getFirst()->setTPulseControlMode(s.pulseMode);
            pset.addItsMacStep(step);
        }
        EXPECT_EQ(pset.isPulseModeAllowed(), c.allowed);
    }
}

TEST(CycleSteps, SpindlesToolsAndTheSpindleNumberMadeTheOnlyOne)
{
    registerPackages();
    Cycle pset;
    populate(pset);
    // Filled with stale numbers so that the look-up must replace the content; one that appended
    // would return 9, 9, 9, 1, 2.
    OMList<uint32_t> spindles{9, 9, 9};
    pset.getListOfSpindleNumbers(spindles);
    EXPECT_EQ(spindles, (OMList<uint32_t>{1, 2}));
    EXPECT_EQ(pset.getListOfListOfTools(), (OMList<OMList<uint32_t>>{{1, 2}, {3}}));
    EXPECT_EQ(pset.getAllToolsOfGroups(), (std::vector<uint32_t>{1, 2, 3}));
    std::unique_ptr<PsetInfo> info(pset.createPsetInfo());
    EXPECT_EQ(info->getIId(), 12);
    EXPECT_EQ(info->getSDescription(), OMString("Pset 12"));

    // The per-spindle predicates: each true once one set says so.
    struct Predicate {
        const char* what;
        // A pointer to a const member function of Cycle. Calling it takes the inner parentheses in
        // (copy.*p.ask)(), because a function call binds tighter than the .* operator.
        bool (Cycle::*ask)() const;
        std::function<void(CycleParameterPerSpindle&)> set;
    };
    const Predicate predicates[] = {
        {"end fitting", &Cycle::isEndFittingEnabled, [](CycleParameterPerSpindle& s) { s.setBEnableEndFitting(true); }},
        {"head check", &Cycle::isHeadCheckEnabled,
         [](CycleParameterPerSpindle& s) { s.getItsVORTELMCParameters().setBHeadCheckEnabled(true); }},
        {"report condition", &Cycle::hasReportConditionOne,
         [](CycleParameterPerSpindle& s) { s.getItsMeasurementControl().setTReportCondition(1); }},
        {"vibration mode", &Cycle::hasVibrationModeOne,
         [](CycleParameterPerSpindle& s) { s.getItsVibration().setTVibrationMode(1); }},
    };
    for (const Predicate& p : predicates) {
        SCOPED_TRACE(p.what);
        // Each predicate works on its own copy, so an option set for one row can't make a later
        // row true.
        Cycle copy(pset);
        EXPECT_FALSE((copy.*p.ask)());
        // The option is set on spindle 2, the second of the two sets, so a predicate that looked
        // at the first set alone would fail.
        p.set(*copy.getCycleParameterPerSpindle(2));
        EXPECT_TRUE((copy.*p.ask)());
    }

    // The NOK counters restart from the number of tries.
    auto* nok = static_cast<ActionOnNOKMacStep*>(pset.getMacStep(1));
    // Two decrements take the counter from 2 to 0, and the reset must bring back 2.
    nok->decrementRemainingTests();
    nok->decrementRemainingTests();
    EXPECT_EQ(nok->getUiRemainingTests(), 0u);
    pset.resetNokTestCounters();
    EXPECT_EQ(nok->getUiRemainingTests(), 2u);

    // One number for the whole PSet; both per-spindle sets stay.
    pset.changeSpindleNumber(7);
    pset.getListOfSpindleNumbers(spindles);
    EXPECT_EQ(spindles, (OMList<uint32_t>{7, 7}));
    const auto* rotation = static_cast<const RotationMacStep*>(pset.getMacStep(0));
    EXPECT_EQ(rotation->getSEnabledSpindle(), OMString("7"));
    for (const IdBroche* entry : rotation->getItsIdBroche())
        EXPECT_EQ(entry->getISpindleNb(), 7);
    EXPECT_EQ(static_cast<const RotationMacStep*>(pset.getMacStep(3))->getSEnabledSpindle(), OMString("7"));
    for (const ActOnNOKParametersPerSpin* record : nok->getItsActOnNOKParametersPerSpin())
        EXPECT_EQ(record->getUiSpindleNumber(), 7u);
    EXPECT_EQ(pset.getListOfListOfTools(), (OMList<OMList<uint32_t>>{{7}, {7}}));
    EXPECT_TRUE(pset.isSpindleUsed(7));
    EXPECT_FALSE(pset.isSpindleUsed(1));
}

} // namespace cyclestepstest
