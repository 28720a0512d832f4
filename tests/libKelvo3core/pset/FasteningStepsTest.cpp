/*
 * Checks the tightening, loosening, self-tap and prevailing steps by building real objects and
 * looking at the chain they form: a step holds a motor control and a strategy, and the strategy
 * holds a stop condition that points back to it. The tests follow that chain through construction,
 * cloning, a change of strategy, the parameter check, comparison and reading from stored text, and
 * compare addresses to tell a copied or kept object from a shared one. Each test calls
 * registerPackages() before it builds a step. Messages are read through a LogCapture that must
 * exist before the call that logs.
 */
#include "PsetTestSupport.h"

#include "conditions/ControlAngle.h"
#include "conditions/ControlPrevailing.h"
#include "conditions/ControlTorque.h"
#include "pset/LooseningStep.h"
#include "pset/PrevailingBackwardStrategy.h"
#include "pset/PrevailingControlTorqueStrategy.h"
#include "pset/PrevailingForwardStrategy.h"
#include "pset/PrevailingStep.h"
#include "pset/SelfTapAdvancedStrategy.h"
#include "pset/SelfTapStep.h"
#include "pset/TighteningStep.h"

#include <memory>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace fasteningstepstest {

using namespace psettest;

TEST(FasteningSteps, ConstructorsByKind)
{
    registerPackages();
    struct Case {
        // The row owns its step. The column is the common base of the four step classes, so one
        // loop can reach the motor control of each.
        std::unique_ptr<SpindleActionWithMotorCtrl> step;
        int32_t stepKind;
        int32_t stepParameterId;
        const char* strategy;
        int32_t stopConditionKind;
    };
    // The rows also fix what an argument outside the known kinds gives. TighteningStep(7) and
    // LooseningStep(5) end with stop condition 0, and SelfTapStep(5) gets the standard strategy,
    // so an unknown kind still yields a step with a strategy and a control.
    Case cases[] = {
        {std::make_unique<TighteningStep>(0), 0, 110, "TighteningStrategy", 0},
        {std::make_unique<TighteningStep>(3), 0, 110, "TighteningStrategy", 3},
        {std::make_unique<TighteningStep>(4), 0, 110, "TighteningStrategy", 4},
        {std::make_unique<TighteningStep>(5), 0, 110, "TighteningStrategy", 5},
        {std::make_unique<TighteningStep>(9), 0, 110, "TighteningStrategy", 9},
        {std::make_unique<TighteningStep>(10), 0, 110, "TighteningStrategy", 10},
        {std::make_unique<TighteningStep>(7), 0, 110, "TighteningStrategy", 0},
        {std::make_unique<LooseningStep>(1), 2, 106, "LooseningStrategy", 1},
        {std::make_unique<LooseningStep>(5), 2, 106, "LooseningStrategy", 0},
        {std::make_unique<SelfTapStep>(0), 1, 108, "SelfTapStandardStrategy", 6},
        {std::make_unique<SelfTapStep>(1), 1, 108, "SelfTapAdvancedStrategy", 6},
        {std::make_unique<SelfTapStep>(5), 1, 108, "SelfTapStandardStrategy", 6},
        {std::make_unique<PrevailingStep>(0), 4, 107, "PrevailingForwardStrategy", 7},
        {std::make_unique<PrevailingStep>(1), 4, 107, "PrevailingBackwardStrategy", 7},
        {std::make_unique<PrevailingStep>(2), 4, 107, "PrevailingControlTorqueStrategy", 11},
    };
    // A Case cannot be copied because of its unique_ptr, so the loop has to take it by reference.
    for (Case& c : cases) {
        SCOPED_TRACE(std::string(c.step->getClassName().str()) + " " + c.strategy);
        EXPECT_EQ(c.step->getStepKind(), c.stepKind);
        EXPECT_EQ(c.step->getStepParameterId(), c.stepParameterId);
        // The constructor hands the step kind on to the motor control, so both must report the
        // same number, for example 2 for a loosening step.
        EXPECT_EQ(c.step->getMotorCtrl()->getTEnumSpindleAction(), c.stepKind);
        // Fatal on purpose: the lines below dereference the strategy.
        ASSERT_NE(c.step->getStrategy(), nullptr);
        EXPECT_EQ(c.step->getStrategy()->getClassName().str(), c.strategy);
        EXPECT_EQ(c.step->getStrategy()->getStopConditionType(), c.stopConditionKind);
        // The back link has to lead to the very strategy that holds the control.
        EXPECT_EQ(c.step->getStrategy()->getItsStopCondition()->getItsStrategy(), c.step->getStrategy());
        EXPECT_FALSE(c.step->getSynchronisation());
        // A copy is a separate, identical step of the same classes.
        std::unique_ptr<SpindleAction> copy(c.step->clone());
        EXPECT_TRUE(copy->isIdentical(c.step.get()));
        // Different addresses with equal class names show a deep copy. A clone that shared the
        // strategy or its stop condition would pass isIdentical but fail here.
        EXPECT_NE(copy->getStrategy(), c.step->getStrategy());
        EXPECT_EQ(copy->getStrategy()->getClassName(), c.step->getStrategy()->getClassName());
        EXPECT_NE(copy->getStrategy()->getItsStopCondition(), c.step->getStrategy()->getItsStopCondition());
        // clone() returns the SpindleAction base. The downcast holds because the clone has the
        // class of its source, and each row has a motor control.
        EXPECT_EQ(static_cast<SpindleActionWithMotorCtrl&>(*copy).getMotorCtrl()->getTEnumSpindleAction(), c.stepKind);
    }
    // The temporary step lives until the end of the full expression, so its strategy is still
    // there when getStepKind() runs.
    EXPECT_EQ(LooseningStep(0).getItsLooseningStrategy()->getStepKind(), 2);
    EXPECT_EQ(LooseningStep(0).getRReleaseAngleAfterClutching(), 360.0);
    EXPECT_EQ(LooseningStep(0).getMotorCtrl()->getTEnumRotationDirection(), 1);
    TighteningStep tightening(0);
    // The tightening motor control keeps its own pointer to the strategy, which must be the one
    // the step holds.
    EXPECT_EQ(tightening.getItsTighteningMotorCtrl()->getItsTighteningStrategy(),
              tightening.getItsTighteningStrategy());
    // Copying has to set that pointer anew. If it were merely copied, the new motor control would
    // point into the source step and dangle once the source is gone.
    TighteningStep copy(tightening);
    EXPECT_EQ(copy.getItsTighteningMotorCtrl()->getItsTighteningStrategy(), copy.getItsTighteningStrategy());
    // The cast relies on kind 0 having a torque control. The flag is set on the stop condition
    // alone, and the step must report it, although it answered false for the freshly built steps
    // above.
    static_cast<ControlTorque*>(tightening.getItsTighteningStrategy()->getItsStopCondition())
        ->setBSynchronisation(true);
    EXPECT_TRUE(tightening.getSynchronisation());
}

TEST(FasteningSteps, ChangingThePrevailingStrategyKeepsItsControl)
{
    registerPackages();
    PrevailingStep step(1);
    // This address is kept to recognise the control after each change of strategy; the 7.5 set
    // next marks its contents.
    StopCondition* control = step.getItsPrevailingStrategy()->getItsStopCondition();
    control->setRAbortTorque(7.5);
    // Kind 2 replaces the strategy object but must move the existing control into it and turn the
    // control's back link to the new owner. Without the second part the control would still point
    // to the replaced strategy.
    step.setPrevailStrategy(2);
    ASSERT_NE(dynamic_cast<PrevailingControlTorqueStrategy*>(step.getItsPrevailingStrategy()), nullptr);
    EXPECT_EQ(step.getItsPrevailingStrategy()->getItsStopCondition(), control);
    EXPECT_EQ(control->getItsStrategy(), step.getItsPrevailingStrategy());
    step.setPrevailStrategy(0);
    EXPECT_EQ(step.getItsPrevailingStrategy()->getItsStopCondition(), control);

    // Any other kind: a new forward strategy with a new control.
    step.setPrevailStrategy(3);
    ASSERT_NE(dynamic_cast<PrevailingForwardStrategy*>(step.getItsPrevailingStrategy()), nullptr);
    // The value is compared rather than the address, because a new control may be allocated where
    // a deleted one was.
    EXPECT_NE(step.getItsPrevailingStrategy()->getItsStopCondition()->getRAbortTorque(), 7.5);

    // A strategy without control stays as it is, and the fault is logged.
    step.getItsPrevailingStrategy()->deleteItsStopCondition();
    // With no control to hand over, the change to kind 1 must be given up before the old strategy
    // is touched, so this same pointer is expected afterwards.
    PrevailingStrategy* kept = step.getItsPrevailingStrategy();
    LogLevelScope level(2);
    LogCapture log;
    step.setPrevailStrategy(1);
    EXPECT_EQ(step.getItsPrevailingStrategy(), kept);
    EXPECT_TRUE(log.contains("|setPrevailStrategy|Control Prevailing NULL !")) << log.text();
}

TEST(FasteningSteps, CheckingATighteningStepGivesItsMotorControlTheTargetTorque)
{
    registerPackages();
    LogLevelScope quiet(0);
    TighteningStep torque(0);
    // With a torque control the target is taken directly from the control: 12 in, 12 out.
    static_cast<ControlTorque*>(torque.getItsTighteningStrategy()->getItsStopCondition())->setRTargetTorque(12.0);
    TighteningStep angle(1);
    // With an angle control there is no such target, and the expected 15 is the middle of the
    // monitored torque range: (10 + 20) / 2.
    angle.getItsTighteningStrategy()->getItsStopCondition()->getItsMonitoringTorque()->setRMinTorque(10.0);
    angle.getItsTighteningStrategy()->getItsStopCondition()->getItsMonitoringTorque()->setRMaxTorque(20.0);
    TighteningStep none;
    // The first pair fixes the element type, and the braces after it convert to that type. The
    // default-constructed step is expected to give 0.
    for (auto [step, expected] : {std::pair{&torque, 12.0}, {&angle, 15.0}, {&none, 0.0}}) {
        // A starting value that none of the cases expects. It proves that check() writes the
        // target torque, even where the result is 0.
        step->getItsTighteningMotorCtrl()->setRTargetTorque(-1.0);
        CheckReport report;
        int32_t codes = 0;
        step->check(toolOf(Kind::Cabled), spindleWith(40), codes, report, false);
        EXPECT_DOUBLE_EQ(step->getItsTighteningMotorCtrl()->getRTargetTorque(), expected);
        // The step's own answer must agree with what the check stored in the motor control.
        EXPECT_DOUBLE_EQ(step->getTargetTorque(), expected);
    }
}

TEST(FasteningSteps, OwnChecksOfTheLooseningAndPrevailingSteps)
{
    registerPackages();
    {
        LooseningStep step(0);
        step.getMotorCtrl()->setRSpeed(-1); // not checked on a tube-nut tool
        CheckReport report;
        int32_t codes = 0;
        LogLevelScope level(2);
        LogCapture log;
        step.check(tubeNutTool(toolOf(Kind::Cabled), false), spindleWith(40), codes, report, false);
        // The whole list is compared, so an extra entry for the speed of -1 would fail the test.
        // The 106 is the loosening step's parameter id from the constructor table, and the same
        // 0x2000 is expected in codes.
        EXPECT_EQ(entriesOf(report), (std::vector<Entry>{{0x2000, 106, -1, -1, 2}}));
        EXPECT_EQ(codes, 0x2000);
        EXPECT_TRUE(log.contains("|checkAdditionalParameters|loosening step is disabled with tubenut tool !"));
    }
    {
        // Built without a kind, this step has no strategy. The check must survive that: it logs
        // the fact but adds no entry and leaves codes at 0.
        PrevailingStep step;
        step.getMotorCtrl()->setRSpeed(-1); // no motor-control check for a digital wrench
        CheckReport report;
        int32_t codes = 0;
        LogLevelScope level(2);
        LogCapture log;
        step.check(toolOf(Kind::Wrench), spindleWith(40), codes, report, false);
        EXPECT_TRUE(entriesOf(report).empty());
        EXPECT_EQ(codes, 0);
        EXPECT_TRUE(log.contains("|checkAdditionalParameters|prevailingStrategy is NULL")) << log.text();
    }
    {
        // The motor control's speed and transition-time rules run for the self-tap step.
        SelfTapStep step(0);
        // Both values lie above the upper limits in the entries expected below: 2000 against 1000
        // for the speed, 3 against 2 for the transition time.
        step.getMotorCtrl()->setRSpeed(2000);
        step.getMotorCtrl()->setRTransitionTime(3);
        CheckReport report;
        int32_t codes = 0;
        LogLevelScope quiet(0);
        step.check(toolOf(Kind::Cabled), spindleWith(40), codes, report, false);
        // The second argument narrows the result to one parameter id, so other findings in the
        // report do not disturb the comparison.
        EXPECT_EQ(entriesOf(report, 204), (std::vector<Entry>{{0x800, 204, 0.01, 1000, 1}}));
        EXPECT_EQ(entriesOf(report, 205), (std::vector<Entry>{{8, 205, 0.2, 2, 1}}));
    }
}

TEST(FasteningSteps, ComparisonSeesStrategiesMotorControlsAndOwnValues)
{
    registerPackages();
    // The first two steps have no strategy and the third has one. The comparison must cope with a
    // missing strategy on both sides, on the left only and on the right only.
    PrevailingStep bare1, bare2, with(0);
    EXPECT_TRUE(bare1.isIdentical(&bare2));
    EXPECT_FALSE(bare1.isIdentical(&with));
    EXPECT_FALSE(with.isIdentical(&bare1));
    // Must stay after the first comparison, which needs both bare steps unchanged. From here on
    // only their motor controls differ.
    bare2.getMotorCtrl()->setRSpeed(10);
    EXPECT_FALSE(bare1.isIdentical(&bare2));
    PrevailingStep backward(1);
    EXPECT_FALSE(with.isIdentical(&backward)) << "another strategy class";
    LooseningStep l1(0), l2(0);
    l2.setRReleaseAngleAfterClutching(90);
    EXPECT_FALSE(l1.isIdentical(&l2));
    // Steps of different classes are unequal, whatever their values.
    EXPECT_FALSE(l1.isIdentical(&with));
    TighteningStep t1(0), t2(0);
    // This value belongs to the tightening motor control, so the comparison has to reach the
    // derived class's own fields.
    t2.getItsTighteningMotorCtrl()->setRDownshiftTorque(3);
    EXPECT_TRUE(t1 != t2);
    // Same step and strategy class as t1, but another kind of stop condition.
    TighteningStep t3(1);
    EXPECT_FALSE(t1.isIdentical(&t3));
}

TEST(FasteningSteps, StoredFormGoldenAndReading)
{
    registerPackages();
    TighteningStep step(0);
    step.setDefault(toolOf(Kind::Cabled, 1000, 40), false);
    step.setRMaximumTime(12.5);
    step.getItsTighteningMotorCtrl()->setRTargetTorque(20);
    static_cast<ControlTorque*>(step.getItsTighteningStrategy()->getItsStopCondition())->setRTargetTorque(20);
    const std::string golden = goldenText("TighteningStep.markup.txt");
    // Without this, an empty golden text would go on to the reading below and blur the cause of
    // the failure.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(markupOf(step), golden);

    TighteningStep read;
    std::string logged;
    {
        LogCapture log;
        const bool done = readMarkup(golden, read);
        logged = log.text() + (done ? "" : "failed");
    }
    EXPECT_EQ(logged.find("ef"), std::string::npos) << logged;
    EXPECT_TRUE(read.isIdentical(&step));
    // The link must lead to the strategy created by this reading, as it does after construction.
    EXPECT_EQ(read.getItsTighteningMotorCtrl()->getItsTighteningStrategy(), read.getItsTighteningStrategy());
    // Reading leaves -1 here, whereas the constructor with kind 0 sets 0.
    EXPECT_EQ(read.getItsTighteningMotorCtrl()->getTEnumSpindleAction(), -1);

    // A stored object is read only into an object of its own class: a plain motor control under the tightening
    // motor control's name is skipped, and the step keeps a default one.
    std::string plain = golden;
    for (const char* tag : {"<TighteningMotorCtrl>", "</TighteningMotorCtrl>"}) {
        const std::size_t at = plain.find(tag);
        ASSERT_NE(at, std::string::npos);
        // Cuts the ten letters of "Tightening" after "<" or "</", which leaves a well-formed pair
        // of MotorCtrl tags around the same contents.
        plain.replace(at + (tag[1] == '/' ? 2 : 1), std::string("Tightening").size(), "");
    }
    TighteningStep fromPlain;
    {
        LogCapture log;
        // The refusal of one object does not make the whole reading fail: the result stays true,
        // and a false one would show as "failed" in the text searched below.
        const bool done = readMarkup(plain, fromPlain);
        logged = log.text() + (done ? "" : "failed");
    }
    EXPECT_NE(logged.find("Refused object of type MotorCtrl while unserialize into class TighteningStep"),
              std::string::npos)
        << logged;
    EXPECT_EQ(logged.find("failed"), std::string::npos) << logged;
    // The default speed shows that the refused object's values were not applied, while the 12.5
    // below shows that the step's other values were read.
    EXPECT_DOUBLE_EQ(fromPlain.getItsTighteningMotorCtrl()->getRSpeed(), 50.0);
    EXPECT_DOUBLE_EQ(fromPlain.getRMaximumTime(), 12.5);

    // Self-tap and prevailing steps write their strategy as a composition and a link, and read it back once.
    for (SpindleAction* stored : std::initializer_list<SpindleAction*>{new SelfTapStep(1), new PrevailingStep(2)}) {
        // Takes ownership of the raw pointer from the list at the start of each round; the clone
        // provides an object of the right class to read into.
        std::unique_ptr<SpindleAction> owner(stored), back(stored->clone());
        // Drops the cloned strategy, so that the first form has to create one and cannot merely
        // match what was already there. Later forms read into a step that is already filled, which
        // must not add to or spoil it.
        back->resetToDefault();
        EXPECT_EQ(back->getStrategy(), nullptr);
        for (Enum_SerializationType form : serializationForms()) {
            SCOPED_TRACE(std::string(stored->getClassName().str()) + " " + std::to_string(form));
            {
                LogCapture log;
                const bool done = roundTrip(form, *stored, *back);
                logged = log.text() + (done ? "" : "failed");
            }
            EXPECT_EQ(logged.find("ef"), std::string::npos) << logged;
            EXPECT_TRUE(back->isIdentical(stored));
            ASSERT_NE(back->getStrategy(), nullptr);
            EXPECT_EQ(back->getStrategy()->getItsStopCondition()->getItsStrategy(), back->getStrategy());
        }
        const std::string text = markupOf(*stored);
        const std::string tag = dynamic_cast<SelfTapStep*>(stored) ? "<itsSelfTapStrategy>" : "<itsPrevailingStrategy>";
        const std::size_t first = text.find(tag);
        ASSERT_NE(first, std::string::npos);
        // The search starts one character past the first hit, so it finds a second, separate
        // occurrence.
        EXPECT_NE(text.find(tag, first + 1), std::string::npos) << "written as a composition and as a link";
    }
}

} // namespace fasteningstepstest
