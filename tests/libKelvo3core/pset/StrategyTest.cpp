/*
 * Builds strategies directly and checks what they answer about themselves: the class name, step
 * kind, strategy kind, stop condition type and synchronisation. A strategy holds at most one stop
 * condition, and the two point at each other, so most tests follow that link as it is made by a
 * read, a copy, an assignment or a rebinding. Some answers are fixed by the strategy's class,
 * others depend on the stop condition held, and the tables separate the two. Stop conditions are
 * made with new and handed to a strategy; one that gets unbound has to be deleted by the test.
 */
#include "SerializationForms.h"
#include "conditions/ConditionsPackage.h"
#include "conditions/ControlTorque.h"
#include "pset/BrakeStrategy.h"
#include "pset/LooseningStrategy.h"
#include "pset/PrevailingBackwardStrategy.h"
#include "pset/PrevailingControlTorqueStrategy.h"
#include "pset/PrevailingForwardStrategy.h"
#include "pset/PsetPackage.h"
#include "pset/ResidualTorqueAngleStrategy.h"
#include "pset/SelfTapAdvancedStrategy.h"
#include "pset/SelfTapStandardStrategy.h"
#include "pset/TighteningStrategy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace strategytest {

namespace {

void registerPackages()
{
    registerConditionsPackage();
    registerPsetPackage();
}

// A strategy holding a ControlTorque with a target torque.
template <typename S>
std::unique_ptr<S> withControlTorque(S* strategy, double target)
{
    // The strategy takes over this raw pointer, so callers keep just the returned strategy.
    // Returning the concrete type S lets them copy it or assign to it as that class.
    auto* sc = new ControlTorque();
    sc->setRTargetTorque(target);
    strategy->setItsStopCondition(sc);
    return std::unique_ptr<S>(strategy);
}

} // namespace

TEST(Strategy, EachClassAnswersItsKinds)
{
    struct Case {
        std::unique_ptr<Strategy> strategy;
        const char* name;
        // Step kinds are numbered as in stepOfKind of the spindle program tests, for example 2 for
        // loosening and 9 for brake; -1 means no step kind.
        int32_t stepKind;
        int32_t strategyKind;
        bool prevailing;
    };
    // A plain array, because the unique_ptr makes a Case movable but not copyable, and filling a
    // vector from braces would need copies. The tightening strategy is the one given its step kind
    // when made: 0 and 8 are kept, while 3, a jog step's kind, reads back as -1.
    Case cases[] = {
        {std::make_unique<TighteningStrategy>(), "TighteningStrategy", -1, 0, false},
        {std::make_unique<TighteningStrategy>(0), "TighteningStrategy", 0, 0, false},
        {std::make_unique<TighteningStrategy>(8), "TighteningStrategy", 8, 0, false},
        {std::make_unique<TighteningStrategy>(3), "TighteningStrategy", -1, 0, false},
        {std::make_unique<LooseningStrategy>(), "LooseningStrategy", 2, 1, false},
        {std::make_unique<SelfTapStandardStrategy>(), "SelfTapStandardStrategy", 1, 3, false},
        {std::make_unique<SelfTapAdvancedStrategy>(), "SelfTapAdvancedStrategy", 1, 4, false},
        {std::make_unique<PrevailingForwardStrategy>(), "PrevailingForwardStrategy", 4, 6, true},
        {std::make_unique<PrevailingBackwardStrategy>(), "PrevailingBackwardStrategy", 4, 7, true},
        {std::make_unique<PrevailingControlTorqueStrategy>(), "PrevailingControlTorqueStrategy", 4, 9, true},
        {std::make_unique<BrakeStrategy>(), "BrakeStrategy", 9, 10, false},
        {std::make_unique<ResidualTorqueAngleStrategy>(), "ResidualTorqueAngleStrategy", 10, 11, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.strategy->getClassName().str(), c.name);
        EXPECT_EQ(c.strategy->getStepKind(), c.stepKind);
        EXPECT_EQ(c.strategy->getStrategyType(), c.strategyKind);
        EXPECT_EQ(c.strategy->isPrevailingStrategy(), c.prevailing);
        // No stop condition is bound in these cases, hence type -1 and no synchronisation.
        EXPECT_EQ(c.strategy->getStopConditionType(), -1);
        EXPECT_FALSE(c.strategy->getSynchronisation());
    }
    // A copy starts with step kind -1 whatever its source's.
    TighteningStrategy made(0);
    std::unique_ptr<Strategy> clone(made.clone());
    EXPECT_EQ(clone->getStepKind(), -1);
}

TEST(Strategy, ReadingCreatesOnlyTheAcceptedStopConditions)
{
    registerPackages();
    auto stored = withControlTorque(new LooseningStrategy(), 5.0);
    LooseningStrategy read;
    ASSERT_TRUE(roundTrip(SERIALIZATION_MARKUP, *stored, read));
    ASSERT_NE(read.getItsStopCondition(), nullptr);
    // The stop condition made by the read must point back at the strategy read into, not at the
    // stored one.
    EXPECT_EQ(read.getItsStopCondition()->getItsStrategy(), &read);
    // The cast is unchecked: it relies on the stored stop condition being a ControlTorque, and on
    // the null test above.
    EXPECT_EQ(static_cast<ControlTorque*>(read.getItsStopCondition())->getRTargetTorque(), 5.0);

    // A class the strategy does not take, or another composition, leaves it without a stop condition.
    struct Case {
        std::unique_ptr<Strategy> strategy;
        const char* composition;
        const char* className;
    };
    // Three cases name a class the strategy refuses, one names another composition, and the last
    // adds one letter to a class name, so names must match whole.
    Case cases[] = {{std::make_unique<LooseningStrategy>(), "itsStopCondition", "ControlSelfTap"},
                    {std::make_unique<BrakeStrategy>(), "itsStopCondition", "ControlTorque"},
                    {std::make_unique<PrevailingForwardStrategy>(), "itsStopCondition", "ControlSelfTap"},
                    {std::make_unique<TighteningStrategy>(0), "itsOther", "ControlTorque"},
                    {std::make_unique<TighteningStrategy>(0), "itsStopCondition", "ControlTorquee"}};
    for (Case& c : cases) {
        SCOPED_TRACE(std::string(c.strategy->getClassName().str()) + " " + c.composition + " " + c.className);
        // Bound beforehand so that the null afterwards proves the refused read dropped the old
        // stop condition, not merely that none was created.
        c.strategy->setItsStopCondition(new ControlTorque());
        bool toBeFilled = false;
        EXPECT_EQ(c.strategy->unserializeGetCompositionPointer(c.composition, c.className, 0, toBeFilled), nullptr);
        EXPECT_EQ(c.strategy->getItsStopCondition(), nullptr);
    }
    // The accepted ones are created and bound.
    PrevailingBackwardStrategy prevailing;
    bool toBeFilled = false;
    Serializable* created = prevailing.unserializeGetCompositionPointer("itsStopCondition", "ControlPrevailing", 0,
                                                                        toBeFilled);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(prevailing.getItsStopCondition(), created);
    // The type depends on the holder as well: the same object answers 7 under the backward
    // strategy and 11 once moved to the control torque one.
    EXPECT_EQ(prevailing.getStopConditionType(), 7);
    PrevailingControlTorqueStrategy controlTorque;
    controlTorque.setItsStopCondition(prevailing.getItsStopCondition());
    EXPECT_EQ(controlTorque.getStopConditionType(), 11);
}

TEST(Strategy, ComparisonLooksAtKindsThenAtTheStopConditions)
{
    registerPackages();
    // All four hold a target torque of 5.0, so the first differences found can come from the kinds
    // alone: step kind 0 against 8 within one class, then another class.
    auto tightening0 = withControlTorque(new TighteningStrategy(0), 5.0);
    auto tightening8 = withControlTorque(new TighteningStrategy(8), 5.0);
    auto loosening = withControlTorque(new LooseningStrategy(), 5.0);
    auto twin = withControlTorque(new TighteningStrategy(0), 5.0);
    EXPECT_TRUE(tightening0->isIdentical(*twin));
    EXPECT_TRUE(*tightening0 == *twin);
    EXPECT_FALSE(tightening0->isIdentical(*tightening8));
    EXPECT_FALSE(tightening0->isIdentical(*loosening));
    // Kinds still agree here; 6.0 against 5.0 in the stop condition is what makes them differ.
    static_cast<ControlTorque*>(twin->getItsStopCondition())->setRTargetTorque(6.0);
    EXPECT_TRUE(*tightening0 != *twin);

    LooseningStrategy empty1, empty2;
    // Two missing stop conditions are equal, while one missing on either side is a difference, so
    // both orders are tried.
    EXPECT_TRUE(empty1.isIdentical(empty2));
    EXPECT_FALSE(empty1.isIdentical(*loosening));
    EXPECT_FALSE(loosening->isIdentical(empty1));
}

TEST(Strategy, AssignmentAndBindingMoveTheStopConditionAsOwned)
{
    registerPackages();
    auto holder = withControlTorque(new LooseningStrategy(), 5.0);
    LooseningStrategy empty;
    *holder = empty;
    // Assigning from a strategy without a stop condition clears the target's instead of keeping
    // the old one.
    EXPECT_EQ(holder->getItsStopCondition(), nullptr);

    auto source = withControlTorque(new LooseningStrategy(), 7.0);
    LooseningStrategy copy(*source);
    ASSERT_NE(copy.getItsStopCondition(), nullptr);
    // A copy gets a stop condition of its own, bound to the copy.
    EXPECT_NE(copy.getItsStopCondition(), source->getItsStopCondition());
    EXPECT_EQ(copy.getItsStopCondition()->getItsStrategy(), &copy);
    EXPECT_EQ(copy.getStopConditionType(), 0);

    // Binding a stop condition held by another strategy moves it.
    StopCondition* moved = source->getItsStopCondition();
    // Fetched before the rebinding, since afterwards no strategy leads to this object and it could
    // not be deleted.
    StopCondition* replaced = copy.getItsStopCondition();
    copy.setItsStopCondition(moved);
    EXPECT_EQ(source->getItsStopCondition(), nullptr);
    EXPECT_EQ(moved->getItsStrategy(), &copy);
    EXPECT_EQ(replaced->getItsStrategy(), nullptr);
    delete replaced; // unbound, not deleted: the caller's
}

TEST(Strategy, SynchronisationComesFromTheStopConditionWhereTheTableSaysSo)
{
    auto tightening = withControlTorque(new TighteningStrategy(0), 1.0);
    auto loosening = withControlTorque(new LooseningStrategy(), 1.0);
    static_cast<ControlTorque*>(tightening->getItsStopCondition())->setBSynchronisation(true);
    static_cast<ControlTorque*>(loosening->getItsStopCondition())->setBSynchronisation(true);
    // Both stop conditions have the flag set, yet just the tightening strategy passes it on; the
    // loosening strategy answers false regardless.
    EXPECT_TRUE(tightening->getSynchronisation());
    EXPECT_FALSE(loosening->getSynchronisation());
}

} // namespace strategytest
