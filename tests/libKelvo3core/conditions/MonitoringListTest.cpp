/*
 * Covers how stop conditions, their monitorings and a strategy are linked, copied and compared. A
 * monitoring sits in the list of at most one stop condition and points back to it, and a strategy
 * and its stop condition point at each other. The tests change one side of a link and then look at
 * the other, since a side left behind would dangle after a delete. Copies take over settings but
 * not the links to an owner or a strategy.
 */
#include "ConditionsTestSupport.h"

#include "conditions/MonitoringCurrent.h"
#include "conditions/MonitoringTime.h"
#include "conditions/MonitoringTorqueRatio.h"
#include "pset/LooseningStrategy.h"
#include "pset/TighteningStrategy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace conditionstest;

namespace {
// Gives the type numbers in list order, so one comparison covers both content and order. Here 2 is
// a MonitoringCurrent, 11 a MonitoringTime and 13 a MonitoringTorqueRatio. The embedded angle and
// torque monitorings are not in this list.
std::vector<int32_t> kinds(const StopCondition& sc)
{
    std::vector<int32_t> result;
    for (const MonitoringCondition* m : sc.getItsAdditionalMonitoringCondition())
        result.push_back(m->getType());
    return result;
}
} // namespace

TEST(MonitoringList, ANewStopConditionOwnsItsEmbeddedMonitoringsAndAnswersMinusOneWithoutStrategy)
{
    ControlTorque sc;
    EXPECT_TRUE(sc.getResetNbPulses());
    EXPECT_EQ(sc.getRAbortAngle(), 0.0);
    EXPECT_EQ(sc.getRAbortTorque(), 0.0);
    EXPECT_TRUE(sc.getItsAdditionalMonitoringCondition().isEmpty());
    EXPECT_EQ(sc.getItsMonitoringAngle()->getItsStopCondition(), &sc);
    EXPECT_EQ(sc.getItsMonitoringTorque()->getItsStopCondition(), &sc);
    EXPECT_EQ(sc.getItsStrategy(), nullptr);
    // Step and strategy type are asked of the strategy, so both are -1 while there is none. The
    // kind needs no strategy: the embedded angle monitoring already gets 0 from its owner.
    EXPECT_EQ(sc.getStepType(), -1);
    EXPECT_EQ(sc.getStrategyType(), -1);
    EXPECT_FALSE(sc.isPrevailingStrategy());
    EXPECT_EQ(sc.getItsMonitoringAngle()->getStopConditionType(), 0);

    // One link further away: without a stop condition even the kind is unknown, so a monitoring
    // answers -1 to the three questions.
    MonitoringTime unowned;
    EXPECT_EQ(unowned.getStepType(), -1);
    EXPECT_EQ(unowned.getStopConditionType(), -1);
    EXPECT_EQ(unowned.getStrategyType(), -1);
}

TEST(MonitoringList, AddingMovesAConditionBetweenStopConditionsAndDestructionUnlinks)
{
    ControlTorque first, second;
    auto* time = new MonitoringTime();
    auto* current = new MonitoringCurrent();
    first.addItsAdditionalMonitoringCondition(time);
    first.addItsAdditionalMonitoringCondition(current);
    EXPECT_EQ(kinds(first), (std::vector<int32_t>{11, 2}));
    EXPECT_EQ(time->getItsStopCondition(), &first);

    // Adding to second takes the monitoring out of first as well. If it stayed in both lists, two
    // owners would hold the same object.
    second.addItsAdditionalMonitoringCondition(time);
    EXPECT_EQ(kinds(first), std::vector<int32_t>{2});
    EXPECT_EQ(kinds(second), std::vector<int32_t>{11});
    EXPECT_EQ(time->getItsStopCondition(), &second);

    // The monitoring side of the association keeps the list in step too.
    current->setItsStopCondition(&second);
    // Setting the owner from the monitoring has the same effect as adding it: it leaves the old
    // list and is appended to the new one, after the 11 already there.
    EXPECT_TRUE(first.getItsAdditionalMonitoringCondition().isEmpty());
    EXPECT_EQ(kinds(second), (std::vector<int32_t>{11, 2}));

    delete time; // leaves its owner's list
    EXPECT_EQ(kinds(second), std::vector<int32_t>{2});
    // Removal only unlinks. The object then belongs to the caller, which is why the test deletes
    // it at the end.
    second.removeItsAdditionalMonitoringCondition(current);
    EXPECT_EQ(current->getItsStopCondition(), nullptr);
    EXPECT_TRUE(second.getItsAdditionalMonitoringCondition().isEmpty());
    delete current;
}

TEST(MonitoringList, FindAndRemoveByKindTakeTheFirstOfTheKindOnly)
{
    ControlTorque sc;
    auto* firstTime = new MonitoringTime();
    auto* secondTime = new MonitoringTime();
    // Placed before the two time monitorings, so that finding by kind has to pass over an element
    // of another kind.
    sc.addItsAdditionalMonitoringCondition(new MonitoringCurrent());
    sc.addItsAdditionalMonitoringCondition(firstTime);
    sc.addItsAdditionalMonitoringCondition(secondTime);

    EXPECT_EQ(sc.findItsAdditionalMonitoringCondition(MONITORING_TIME), firstTime);
    EXPECT_EQ(sc.findItsAdditionalMonitoringCondition(MONITORING_ANGLE), nullptr); // embedded ones not searched
    // A kind that is not in the list gives a null pointer and leaves the list unchanged.
    EXPECT_EQ(sc.removeAdditionalMonitoringConditionOfType(MONITORING_TORQUE_RATIO), nullptr);
    EXPECT_EQ(kinds(sc), (std::vector<int32_t>{2, 11, 11}));

    // Returns the element unlinked and alive, and the caller has to delete it. The second time
    // monitoring stays in the list.
    MonitoringCondition* removed = sc.removeAdditionalMonitoringConditionOfType(MONITORING_TIME);
    EXPECT_EQ(removed, firstTime);
    EXPECT_EQ(removed->getItsStopCondition(), nullptr);
    EXPECT_EQ(kinds(sc), (std::vector<int32_t>{2, 11}));
    delete removed;
    // Deletes the objects too, not only the links, so secondTime must not be used after this.
    sc.deleteAllAdditionalMonitoringConditions();
    EXPECT_TRUE(sc.getItsAdditionalMonitoringCondition().isEmpty());
}

TEST(MonitoringList, TheStrategyLinkIsKeptOnBothSides)
{
    registerPackages();
    TighteningStrategy tightening(8);
    LooseningStrategy loosening;
    // On the heap because the stop conditions are deleted one by one below, while the strategies
    // on the stack are still alive.
    auto* first = new ControlTorque();
    auto* second = new ControlTorque();
    first->setItsStrategy(&tightening);
    EXPECT_EQ(tightening.getItsStopCondition(), first);
    EXPECT_EQ(first->getStepType(), 8);
    EXPECT_EQ(first->getStrategyType(), 0);
    EXPECT_EQ(first->getItsMonitoringTorque()->getStepType(), 8);

    // The strategy takes another stop condition: the first one loses its link.
    second->setItsStrategy(&tightening);
    EXPECT_EQ(first->getItsStrategy(), nullptr);
    EXPECT_EQ(first->getStepType(), -1);
    // Safe to delete by hand only because the strategy has let go of it. The strategy's side now
    // points to second and has to stay that way.
    delete first;

    // Moving to another strategy clears the former one's side.
    second->setItsStrategy(&loosening);
    EXPECT_EQ(tightening.getItsStopCondition(), nullptr);
    EXPECT_EQ(second->getStrategyType(), 1);
    EXPECT_EQ(second->getStepType(), 2);
    // Destroying the stop condition clears the strategy's side.
    delete second;
    EXPECT_EQ(loosening.getItsStopCondition(), nullptr);
}

TEST(MonitoringList, CopyCloneAndResetOfAMonitoringKeepContextAndOwnerAsTheyShould)
{
    ControlTorque owner;
    auto* time = new MonitoringTime();
    owner.addItsAdditionalMonitoringCondition(time);
    time->setRMaxTime(42.0);
    time->setRCtxTargetTorque(12.5);
    time->setRCtxAbortAngle(-3.0);

    // Three ways to copy, with the same outcome: the setting 42 and the check context come along,
    // the owner does not. A copy with an owner would point to a stop condition whose list does not
    // hold it.
    std::unique_ptr<MonitoringCondition> clone(time->clone());
    MonitoringTime constructed(*time);
    MonitoringTime copied;
    copied.copy(*time);
    // clone() returns the base type, so the cast gives the elements of the braced list one common
    // type.
    for (const MonitoringTime* m : {static_cast<MonitoringTime*>(clone.get()), &constructed, &copied}) {
        EXPECT_EQ(m->getRMaxTime(), 42.0);
        EXPECT_EQ(m->getRCtxTargetTorque(), 12.5);
        EXPECT_EQ(m->getRCtxAbortAngle(), -3.0);
        EXPECT_EQ(m->getItsStopCondition(), nullptr);
    }
    // Resets the context together with the setting, from 12.5 to 0 and from 42 to 99, but the
    // monitoring stays in its owner's list.
    time->resetToDefault();
    EXPECT_EQ(time->getRMaxTime(), 99.0);
    EXPECT_EQ(time->getRCtxTargetTorque(), 0.0);
    EXPECT_EQ(time->getItsStopCondition(), &owner);
}

TEST(MonitoringList, IdentityComparesStoredAttributesNotTheCheckContext)
{
    MonitoringTime a, b;
    a.setRCtxTargetTorque(10.0);
    EXPECT_TRUE(a.isIdentical(&b)) << "the check context is not a setting";
    b.setRMinTime(1.0);
    EXPECT_FALSE(a.isIdentical(&b));
    EXPECT_FALSE(a.isIdentical(nullptr));
    MonitoringTorqueRatio ratio;
    EXPECT_FALSE(ratio.isIdentical(&a));
    // A NaN differs even from itself, so a comparison by value alone would call the object
    // different from itself. The same object has to be recognised before the values are compared.
    a.setRMinTime(std::nan(""));
    EXPECT_TRUE(a.isIdentical(&a)) << "the same object is identical";
    MonitoringTime nanTwin(a);
    EXPECT_FALSE(a.isIdentical(&nanTwin)) << "a NaN equals nothing";
}

TEST(MonitoringList, StopConditionsWithTheSameConditionsInAnyOrderAreIdentical)
{
    ControlTorque a, b;
    a.addItsAdditionalMonitoringCondition(new MonitoringTime());
    a.addItsAdditionalMonitoringCondition(new MonitoringCurrent());
    b.addItsAdditionalMonitoringCondition(new MonitoringCurrent());
    b.addItsAdditionalMonitoringCondition(new MonitoringTime());
    EXPECT_TRUE(a.isIdentical(&b));
    EXPECT_TRUE(a == b);
    // Now b holds one current and two time monitorings against one of each in a. Looking up each
    // element of one list in the other would find a match every time, so the number of elements
    // has to count as well.
    b.addItsAdditionalMonitoringCondition(new MonitoringTime());
    EXPECT_FALSE(a.isIdentical(&b)) << "an extra element identical to one present in both";
    EXPECT_TRUE(b.isDifferent(&a));
    a.addItsAdditionalMonitoringCondition(new MonitoringTime());
    EXPECT_TRUE(a.isIdentical(&b));
    // The embedded monitorings take part in the comparison, although they are not in the list.
    a.getItsMonitoringTorque()->setRMaxTorque(1.0);
    EXPECT_FALSE(a.isIdentical(&b));
}

TEST(MonitoringList, CopyReplacesTheListWithClonesAndKeepsTheStrategy)
{
    registerPackages();
    TighteningStrategy strategy(0);
    auto* target = new ControlTorque();
    target->setItsStrategy(&strategy);
    // Makes the target's list longer than the source's two elements, so that leftovers of the old
    // list would show up in the kinds.
    for (int i = 0; i < 3; ++i)
        target->addItsAdditionalMonitoringCondition(new MonitoringTime());
    ControlTorque source;
    auto* current = new MonitoringCurrent();
    current->setRMaxCurrent(33.0);
    source.addItsAdditionalMonitoringCondition(current);
    source.addItsAdditionalMonitoringCondition(new MonitoringTorqueRatio());
    source.setRAbortTorque(7.0);
    source.setRTargetTorque(3.0);
    source.getItsMonitoringAngle()->setRMaxAngle(123.0);

    target->copy(source);
    EXPECT_EQ(kinds(*target), (std::vector<int32_t>{2, 13}));
    for (const MonitoringCondition* m : target->getItsAdditionalMonitoringCondition()) {
        EXPECT_EQ(m->getItsStopCondition(), target);
        EXPECT_NE(m, current);
    }
    EXPECT_EQ(target->getRAbortTorque(), 7.0);
    EXPECT_EQ(target->getRTargetTorque(), 0.0) << "copy takes the base part only";
    EXPECT_EQ(target->getItsMonitoringAngle()->getRMaxAngle(), 123.0);
    EXPECT_EQ(target->getItsStrategy(), &strategy);

    // Unlike copy(), clone() builds a new object of the same kind, identical to the source. It has
    // no strategy, and its embedded monitorings point to the clone and not to the source.
    std::unique_ptr<StopCondition> clone(source.clone());
    EXPECT_TRUE(clone->isIdentical(&source));
    EXPECT_EQ(clone->getItsStrategy(), nullptr);
    EXPECT_EQ(clone->getItsMonitoringAngle()->getItsStopCondition(), clone.get());
}
