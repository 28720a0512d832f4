// Spindle programs: the maximum of steps from the controller characteristics (or the fallback without them),
// which steps count toward it, adds refused without keeping or leaking the step, the socket release step made
// from the relaxation block, the counts of convert and check, and the stored form: every step kind read back,
// a read program holding only what was stored, the battery-tool values never stored.
#include "PsetTestSupport.h"

#include "../pubsub/FakeControllerCharacteristics.h"
#include "pset/BrakeStep.h"
#include "pset/ExternalToolStep.h"
#include "pset/JogStep.h"
#include "pset/LooseningOnNOKStep.h"
#include "pset/LooseningStep.h"
#include "pset/PrevailingStep.h"
#include "pset/ResidualTorqueAngleStep.h"
#include "pset/SelfTapStep.h"
#include "pset/SocketReleaseStep.h"
#include "pset/SpindlePrg.h"
#include "pset/SpindlePrgForBT.h"
#include "pset/TighteningStep.h"
#include "pset/VibrationOnNOKStep.h"
#include "serialization/SerializableTreeOperations.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace spindleprgtest {

using namespace psettest;

namespace {

// A new step of the kind (0 to 10).
SpindleAction* stepOfKind(int32_t kind)
{
    switch (kind) {
    case 0:
        return new TighteningStep();
    case 1:
        return new SelfTapStep();
    case 2:
        return new LooseningStep();
    case 3:
        return new JogStep();
    case 4:
        return new PrevailingStep();
    case 5:
        return new LooseningOnNOKStep();
    case 6:
        return new SocketReleaseStep();
    case 7:
        return new VibrationOnNOKStep();
    case 8:
        return new ExternalToolStep();
    case 9:
        return new BrakeStep();
    default:
        return new ResidualTorqueAngleStep();
    }
}

// The kinds of the program's steps, in order.
std::vector<int32_t> kindsOf(const SpindlePrg& program)
{
    std::vector<int32_t> kinds;
    for (const SpindleAction* step : program.getItsSpindleAction())
        kinds.push_back(step->getStepKind());
    return kinds;
}

// Adds steps of these kinds; false when one is refused (that one is deleted here).
bool addKinds(SpindlePrg& program, const std::vector<int32_t>& kinds)
{
    for (int32_t kind : kinds) {
        std::unique_ptr<SpindleAction> step(stepOfKind(kind));
        if (!program.addItsSpindleAction(step.get()))
            return false;
        (void)step.release();
    }
    return true;
}

// A program with a controller that declares its step maximum.
class SpindlePrgTest : public testing::Test {
protected:
    void SetUp() override
    {
        registerPackages();
        ASSERT_EQ(IControllerCharacteristics::GetInstance(), &controller);
    }
    FakeControllerCharacteristics controller;
};

} // namespace

TEST(SpindlePrgMaximum, WithoutControllerCharacteristicsFifteenIsLoggedAndKept)
{
    registerPackages();
    ASSERT_EQ(IControllerCharacteristics::GetInstance(), nullptr);
    SpindlePrg program;
    {
        LogLevelScope level(2);
        LogCapture log;
        EXPECT_EQ(program.getNbMaxStep(), 15u);
        EXPECT_TRUE(log.contains("SpindlePrg.cpp")
                    && log.contains("|getNbMaxStep|IControllerCharacteristics::"
                                    "GetInstance() is NULL ! --> set NbMaxStep as "
                                    "15(NB_EXTREME_MAX_STEP_WITHOUT_RUVEX_3)\n"))
            << log.text();
    }
    {
        LogLevelScope level(1); // ERROR not admitted: no line
        LogCapture log;
        EXPECT_EQ(program.getNbMaxStep(), 15u);
        EXPECT_EQ(log.text(), "");
    }
    // Fifteen counted steps go in, the sixteenth does not.
    LogLevelScope level(1);
    std::vector<int32_t> fifteen(15, 0);
    EXPECT_TRUE(addKinds(program, fifteen));
    EXPECT_FALSE(addKinds(program, {2}));
    EXPECT_EQ(program.getNbStep(), 15u);
}

TEST_F(SpindlePrgTest, TheMaximumIsTheControllersAskedAtEveryUse)
{
    struct Case {
        int32_t declared;
        uint32_t maximum;
    };
    // Above 40 the controller's answer is 40; a negative answer is the unsigned count above the bound.
    const Case cases[] = {{0, 0}, {4, 4}, {15, 15}, {40, 40}, {41, 40}, {1000, 40}, {-1, 40}};
    SpindlePrg program;
    for (const Case& c : cases) {
        controller.nbMaxStep = c.declared;
        LogCapture log;
        EXPECT_EQ(program.getNbMaxStep(), c.maximum) << c.declared;
        EXPECT_EQ(log.text(), "");
    }
}

TEST_F(SpindlePrgTest, AddsCountAllButJogSocketReleaseAndVibrationSteps)
{
    controller.nbMaxStep = 4;
    struct Case {
        const char* what;
        std::vector<int32_t> held;
        int32_t added; // -1: the socket release step of an enabled block, -2: a vibration-on-NOK step
        bool taken;
    };
    const Case cases[] = {
        {"four counted: a socket release step is refused", {0, 0, 0, 0}, -1, false},
        {"four counted: a vibration step is refused", {0, 1, 2, 4}, -2, false},
        {"four counted: a jog step is refused", {0, 5, 8, 9}, 3, false},
        {"four counted: a fifth counted step is refused", {0, 0, 10, 0}, 0, false},
        {"three counted and a socket release step: a fourth goes in", {0, 0, 0, 6}, 0, true},
        {"three counted and jog, release, vibration steps: a fourth goes in", {3, 0, 6, 0, 7, 0}, 2, true},
        {"three counted: a socket release step goes in", {0, 0, 0}, -1, true},
        {"nothing held: a vibration step goes in", {}, -2, true},
    };
    SocketRelaxationParameters relaxation;
    relaxation.setBSocketRelaxationEnabled(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpindlePrg program;
        ASSERT_TRUE(addKinds(program, c.held));
        const std::vector<int32_t> before = kindsOf(program);
        LogLevelScope level(2);
        LogCapture log;
        bool taken = false;
        if (c.added == -1)
            taken = program.addSocketReleaseStep(relaxation, 1, toolOf(Kind::Cabled));
        else if (c.added == -2)
            taken = program.addVibrationOnNOKStep();
        else
            taken = addKinds(program, {c.added});
        EXPECT_EQ(taken, c.taken);
        std::vector<int32_t> expected = before;
        if (c.taken)
            expected.push_back(c.added == -1 ? 6 : c.added == -2 ? 7 : c.added);
        EXPECT_EQ(kindsOf(program), expected);
        // A refused socket release step leaves the program as it was: not involved.
        EXPECT_EQ(program.getBIsSpindleInvolved(), c.taken && c.added == -1);
        EXPECT_EQ(log.contains("|addItsSpindleAction|unable to add SpindleAction, max step number reached = 4\n"),
                  !c.taken)
            << log.text();
    }
}

TEST_F(SpindlePrgTest, ANullOrHeldStepIsRefusedAndTheCallerKeepsARefusedStep)
{
    SpindlePrg program;
    {
        LogLevelScope level(2);
        LogCapture log;
        EXPECT_FALSE(program.addItsSpindleAction(nullptr));
        EXPECT_TRUE(log.contains("|addItsSpindleAction|SpindleAction to add  is NULL\n")) << log.text();
    }
    auto* step = new TighteningStep();
    ASSERT_TRUE(program.addItsSpindleAction(step));
    EXPECT_FALSE(program.addItsSpindleAction(step)); // taking it twice would delete it twice
    EXPECT_EQ(program.getNbSpindleAction(), 1u);

    // Unlinked, the step is the caller's again and the program no longer deletes it.
    program.removeItsSpindleAction(step);
    EXPECT_EQ(program.getNbSpindleAction(), 0u);
    program.resetToDefault();
    step->setUiNumOfTheStep(3);
    EXPECT_EQ(step->getUiNumOfTheStep(), 3u);
    delete step;

    controller.nbMaxStep = 0;
    LogLevelScope level(1);
    TighteningStep kept;
    EXPECT_FALSE(program.addItsSpindleAction(&kept)); // not taken: the caller's object stays its own
}

TEST_F(SpindlePrgTest, TheSocketReleaseStepTakesTheRelaxationBlock)
{
    struct Case {
        const char* what;
        Kind tool;
        bool enabled;
        double timeout;
        double maximumTime;
    };
    const Case cases[] = {
        {"off: nothing added", Kind::Cabled, false, 0.0, 0.0},
        {"cabled tool: the step's own maximum time", Kind::Cabled, true, 2.5, 10.0},
        {"winch tool: the release timeout", Kind::Winch, true, 2.5, 2.5},
        {"winch tool without timeout: the step's own", Kind::Winch, true, 0.0, 10.0},
    };
    SocketRelaxationParameters relaxation;
    relaxation.setRReleaseAngle(7.5);
    relaxation.setRTorqueLimit(1.25);
    relaxation.setRSpeed(33.0);
    relaxation.setRAccelerationTime(0.3);
    relaxation.setRReleaseThreshold(0.6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        relaxation.setBSocketRelaxationEnabled(c.enabled);
        relaxation.setRReleaseTimeout(c.timeout);
        SpindlePrg program;
        EXPECT_EQ(program.addSocketReleaseStep(relaxation, 2, toolOf(c.tool)), c.enabled);
        EXPECT_EQ(program.getBIsSpindleInvolved(), c.enabled);
        ASSERT_EQ(program.getNbSpindleAction(), c.enabled ? 1u : 0u);
        if (!c.enabled)
            continue;
        auto* step = dynamic_cast<SocketReleaseStep*>(program.getItsSpindleAction().getFirst());
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->getRMaximumTime(), c.maximumTime);
        const JogMotorCtrl& motor = *step->getItsJogMotorCtrl();
        EXPECT_EQ(motor.getRRotationAngle(), 7.5);
        EXPECT_EQ(motor.getRStopTorque(), 1.25);
        EXPECT_EQ(motor.getRSpeed(), 33.0);
        EXPECT_EQ(motor.getRTransitionTime(), 0.3);
        EXPECT_EQ(motor.getTEnumRotationDirection(), 2);
        EXPECT_EQ(motor.getRReleaseThreshold(), 0.6);
        // Everything else of the step is a default step's.
        SocketReleaseStep expected;
        expected.setRMaximumTime(c.maximumTime);
        JogMotorCtrl& m = *expected.getItsJogMotorCtrl();
        m.setRRotationAngle(7.5);
        m.setRStopTorque(1.25);
        m.setRSpeed(33.0);
        m.setRTransitionTime(0.3);
        m.setTEnumRotationDirection(2);
        m.setRReleaseThreshold(0.6);
        EXPECT_TRUE(step->isIdentical(&expected));
    }
}

TEST_F(SpindlePrgTest, ConvertAndCheckCountTheStepsFirst)
{
    struct Case {
        const char* what;
        std::vector<int32_t> kinds;
        int32_t maximumAtCheck;
        int32_t converted;
        int32_t checked;
        const char* convertLog; // empty: no line
        const char* checkLog;
    };
    std::vector<int32_t> fourteenJogs(14, 3);
    std::vector<int32_t> sixteenJogs(16, 3);
    std::vector<int32_t> jogsAndTwo = fourteenJogs;
    jogsAndTwo.insert(jogsAndTwo.end(), {0, 2});
    const Case cases[] = {
        {"empty", {}, 40, 64, 64, "|convert| No action found\n", "|check| No action found\n"},
        {"only jog steps, more than fifteen", sixteenJogs, 40, 64 | 0x80, 64,
         "|convert| Step Number: 0 >= Max Number : 40\n", "|check| No action found\n"},
        {"sixteen entries, two counted", jogsAndTwo, 40, 0x80, -1, "|convert| Step Number: 2 >= Max Number : 40\n", ""},
        {"five counted, maximum lowered to four",
         {0, 0, 2, 2, 1},
         4,
         0x80,
         0x80,
         "|convert| Step Number: 5 >= Max Number : 4\n",
         "|check| Step Number:5 > Max Number : 4\n"},
        {"four counted, maximum four", {0, 0, 2, 2, 3, 6}, 4, 0, -1, "", ""},
    };
    const ToolParameters tool = toolOf(Kind::Cabled);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        controller.nbMaxStep = 40;
        SpindlePrg program;
        ASSERT_TRUE(addKinds(program, c.kinds));
        controller.nbMaxStep = c.maximumAtCheck;
        LogLevelScope level(2);
        {
            LogCapture log;
            EXPECT_EQ(program.convert(), c.converted);
            if (*c.convertLog != '\0')
                EXPECT_TRUE(log.contains(c.convertLog)) << log.text();
            else
                EXPECT_EQ(log.text(), "");
        }
        if (c.checked < 0)
            continue; // the checks of the steps themselves: below
        CheckReport report;
        LogCapture log;
        EXPECT_EQ(program.check(tool, CycleParameterPerSpindle(), report, true), c.checked);
        EXPECT_TRUE(log.contains(c.checkLog)) << log.text();
        EXPECT_TRUE(report.getItsCheckMsg().isEmpty()); // nothing checked, not even the spindle's parameters
    }
    // A battery tool's program is counted by the tool: 32 without a test.
    SpindlePrgForBT empty;
    EXPECT_EQ(empty.convert(), 32);
}

TEST_F(SpindlePrgTest, CheckIsTheStepsInOrderThenTheSpindleParameters)
{
    const ToolParameters tool = toolOf(Kind::Cabled);
    CycleParameterPerSpindle spindle;
    spindle.getItsErgoStopParameters().setBErgoStopEnabled(true);
    spindle.getItsErgoStopParameters().setRErgoStopTime(2.0); // above 1: 0x1000 from the spindle's check
    SpindlePrg program;
    ASSERT_TRUE(addKinds(program, {0, 3, 2}));
    program.getItsSpindleAction().getLast()->setRMaximumTime(700.0); // above 600: 0x100 from the loosening step

    // The same calls made one by one give the same codes and the same entries, in the same order.
    int32_t expected = 0;
    CheckReport expectedReport;
    LogLevelScope level(1);
    for (SpindleAction* step : program.getItsSpindleAction())
        step->check(tool, spindle, expected, expectedReport, true);
    expected |= spindle.check(tool, expectedReport, true);
    ASSERT_EQ(expected & 0x1100, 0x1100);

    CheckReport report;
    EXPECT_EQ(program.check(tool, spindle, report, true), expected);
    EXPECT_EQ(entriesOf(report), entriesOf(expectedReport));
}

TEST_F(SpindlePrgTest, ErgoStopTotalTimeAndLookUps)
{
    struct ErgoCase {
        const char* what;
        std::vector<int32_t> kinds;
        bool enabled;
        double lastStepTime; // the last step's ergo-stop time after the call
    };
    const ErgoCase ergoCases[] = {
        {"last step tightening, ergo stop on", {2, 0}, true, 0.4},
        {"last step tightening, ergo stop off", {2, 0}, false, 0.0},
        {"last step loosening, ergo stop on", {0, 2}, true, 0.0},
        {"last step jog after a tightening", {0, 3}, true, 0.0},
        {"empty program", {}, true, 0.0},
    };
    ErgoStopParameters ergoStop;
    ergoStop.setRErgoStopTime(0.4);
    for (const ErgoCase& c : ergoCases) {
        SCOPED_TRACE(c.what);
        ergoStop.setBErgoStopEnabled(c.enabled);
        SpindlePrg program;
        ASSERT_TRUE(addKinds(program, c.kinds));
        program.setErgoStopOnLastStep(ergoStop);
        EXPECT_EQ(program.getRErgoStopTime(), -1.0); // the program's own value is not touched
        for (const SpindleAction* step : program.getItsSpindleAction()) {
            const bool last = step == program.getItsSpindleAction().getLast();
            EXPECT_EQ(step->getRErgoStopTime(), last ? c.lastStepTime : 0.0);
        }
    }

    SpindlePrg program;
    EXPECT_EQ(program.getTotalTime(), 0.0);
    EXPECT_EQ(program.getLastStepNumber(), 0u);
    EXPECT_EQ(program.getSpindleActionByStepNumber(0), nullptr);
    ASSERT_TRUE(addKinds(program, {0, 2, 3, 0, 6, 7}));
    const uint32_t numbers[] = {1, 2, 9, 2, 7, 8};
    const double times[] = {1.5, 2.0, 0.25, 4.0, 0.5, 1.0};
    uint32_t i = 0;
    for (SpindleAction* step : program.getItsSpindleAction()) {
        step->setUiNumOfTheStep(numbers[i]);
        step->setRMaximumTime(times[i]);
        step->setRPostStepDelay(0.125 * i);
        ++i;
    }
    // Every kind counts in the time: 9.25 of maximum times, 0.125 * (0 + 1 + ... + 5) of delays.
    EXPECT_EQ(program.getTotalTime(), 9.25 + 0.125 * 15);
    // Step number 2 is held twice: the first one; the last counted step is the second tightening.
    EXPECT_EQ(program.getSpindleActionByStepNumber(2), program.getItsSpindleAction().getAt(1));
    EXPECT_EQ(program.getSpindleActionByStepNumber(8), program.getItsSpindleAction().getAt(5));
    EXPECT_EQ(program.getSpindleActionByStepNumber(5), nullptr);
    EXPECT_EQ(program.getLastStepNumber(), 2u);
    EXPECT_EQ(program.getNbStep(), 3u);
    EXPECT_EQ(program.getNbSpindleAction(), 6u);
    program.deleteAllItsSpindleAction();
    EXPECT_EQ(program.getNbSpindleAction(), 0u);
}

TEST_F(SpindlePrgTest, StoredFormIsTheGolden)
{
    SpindlePrg program;
    program.setBIsSpindleInvolved(true);
    program.setBLastSpindlePrg(true);
    program.setICurveStartStep(1);
    program.setRErgoStopTime(0.35);
    program.setUiToolId(7);
    ASSERT_TRUE(addKinds(program, {5, 7}));
    program.getItsSpindleAction().getFirst()->setRMaximumTime(4.5);
    EXPECT_EQ(markupOf(program), goldenText("SpindlePrg.markup.txt"));

    SpindlePrg read;
    ASSERT_TRUE(readMarkup(goldenText("SpindlePrg.markup.txt"), read));
    EXPECT_EQ(read, program);
    EXPECT_EQ(markupOf(read), goldenText("SpindlePrg.markup.txt"));
}

TEST_F(SpindlePrgTest, EveryStepKindIsReadBackAndAReadProgramHoldsOnlyWhatWasStored)
{
    SpindlePrgForBT stored;
    std::vector<int32_t> allKinds;
    for (int32_t kind = 0; kind <= 10; ++kind)
        allKinds.push_back(kind);
    ASSERT_TRUE(addKinds(stored, allKinds));
    uint32_t seed = 3;
    for (SpindleAction* step : stored.getItsSpindleAction())
        SerializableTreeOperations::fillObject(*step, seed++, 0);
    stored.setUiToolId(12);
    stored.setIPsetId(5);
    stored.setSDescription("never stored");
    stored.setTLastChangeDate(TimeValue(86400));

    // The controller's maximum is lower than the stored count: a stored program is read whole all the same
    // (dropping steps would run a shorter program), and its check says it has too many.
    controller.nbMaxStep = 4;
    // What a read gives: the steps and stored values, every battery-tool value at its default.
    SpindlePrgForBT expected(stored);
    expected.setIPsetId(0);
    expected.setSDescription("");
    expected.setTLastChangeDate(TimeValue());
    SerializerFactoryScope factory; // made before the log is captured: it logs when made
    for (Enum_SerializationType type : serializationForms()) {
        SCOPED_TRACE(serializationTypeText(type));
        SpindlePrgForBT read;
        ASSERT_TRUE(addKinds(read, {0, 3}));
        read.setIPsetId(9);
        read.setSPsetGuid("00000000000000000000000000000001");
        read.setTRunReverseDirection(0);
        read.setTLastChangeDate(TimeValue(99));
        LogCapture log;
        ASSERT_TRUE(roundTrip(type, stored, read));
        EXPECT_EQ(log.text(), "");
        EXPECT_EQ(kindsOf(read), allKinds);
        EXPECT_TRUE(read == expected);
        CheckReport report;
        LogLevelScope level(1);
        EXPECT_EQ(read.check(toolOf(Kind::Cabled), CycleParameterPerSpindle(), report, false), 0x80);
    }
}

TEST_F(SpindlePrgTest, CopiesAreDeepAndEqualitySeesTheBatteryToolValues)
{
    SpindlePrgForBT program;
    ASSERT_TRUE(addKinds(program, {0, 3, 9}));
    program.setSPsetGuid("0123456789ABCDEF0123456789ABCDEF");
    program.setTLastChangeDate(TimeValue(1000));
    program.setIRemovableAccessoryId(-1);

    SpindlePrgForBT copy(program);
    EXPECT_EQ(copy, program);
    EXPECT_EQ(kindsOf(copy), kindsOf(program));
    EXPECT_NE(copy.getItsSpindleAction().getFirst(), program.getItsSpindleAction().getFirst());
    EXPECT_EQ(copy.getTLastChangeDate().getTime(), 1000);

    const std::vector<std::function<void(SpindlePrgForBT&)>> changes = {
        [](SpindlePrgForBT& p) { p.setTLastChangeDate(TimeValue(1001)); },
        [](SpindlePrgForBT& p) { p.setBRejectOnCycleAbort(true); },
        [](SpindlePrgForBT& p) { p.getItsSpindleAction().getAt(1)->setRMaximumTime(3.0); },
        [](SpindlePrgForBT& p) { p.setRErgoStopTime(0.5); },
    };
    for (const auto& change : changes) {
        SpindlePrgForBT changed(program);
        change(changed);
        EXPECT_NE(changed, program);
        EXPECT_EQ(copy, program); // the copy shares nothing
    }
    SpindlePrgForBT& self = copy;
    copy = self;
    EXPECT_EQ(copy, program);

    // A user's reset: every value back, every step deleted.
    copy.resetToDefault();
    EXPECT_EQ(copy, SpindlePrgForBT());
    EXPECT_EQ(copy.getTRunReverseDirection(), 1);
    EXPECT_EQ(copy.getNbSpindleAction(), 0u);
}

} // namespace spindleprgtest
