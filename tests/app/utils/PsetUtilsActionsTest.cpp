/*
 * Exercises the PsetUtils helpers that pick, remove, keep, convert and add the actions of rotation
 * steps, and those that read a step's tools. The tests build a small PSet, call a helper and read
 * back three things that can drift apart: the step's references, its actions and its
 * enabled-spindle text. Some helpers rewrite the text and others leave it as it was, and the tests
 * pin down which.
 */
#include "PsetFixture.h"

#include "utils/PsetUtils.h"

#include <gtest/gtest.h>

namespace psetutilsactionstest {
using namespace psetfixture;

// References 1 and 2 run action A, reference 3 runs action B.
struct SharedStep {
    // The order of the members matters: the PSet must exist before addRotation hands it the step,
    // and the step before its actions are read. The PSet owns the step, so the pointers are for
    // use within the struct's lifetime.
    Cycle pset;
    RotationMacStep* step = addRotation(pset, {{1, 2}, {3}});
    SpindleAction* a = step->getItsSpindleAction().getFirst();
    SpindleAction* b = step->getItsSpindleAction().getLast();
};

TEST(PsetUtilsActions, FirstExistingActionFollowsTheListOrder)
{
    SharedStep s;
    // Tool 4 has no reference and is passed over. Tool 3 is named before tool 1, so B is returned
    // although A comes first in the step.
    EXPECT_EQ(PsetUtils::getFirstExistingSpindleAction(s.step, {4, 3, 1}), s.b);
    EXPECT_EQ(PsetUtils::getFirstExistingSpindleAction(s.step, {4}), nullptr);
    EXPECT_EQ(PsetUtils::getFirstExistingSpindleAction(nullptr, {1}), nullptr);
}

TEST(PsetUtilsActions, RemovingAToolTakesOutItsOwnAction)
{
    SharedStep s;
    // The result is the number of actions left in the step: B goes with tool 3, A remains, so 1.
    EXPECT_EQ(PsetUtils::removeSpindleActionAndIdBroche(s.step, {3}), 1);
    EXPECT_EQ(referencesOf(s.step), (QList<int>{1, 2}));
    EXPECT_EQ(s.step->getItsSpindleAction().getFirst(), s.a);
    EXPECT_EQ(enabledOf(s.step), QStringLiteral("1,2"));
    EXPECT_EQ(PsetUtils::removeSpindleActionAndIdBroche(nullptr, {3}), 0);
}

// An action that other tools of the step run stays in the step: removing tool 1 leaves tool 2 running A.
TEST(PsetUtilsActions, RemovingAToolKeepsTheActionOtherToolsShare)
{
    SharedStep s;
    EXPECT_EQ(PsetUtils::removeSpindleActionAndIdBroche(s.step, {1}), 2);
    EXPECT_EQ(referencesOf(s.step), (QList<int>{2, 3}));
    EXPECT_EQ(s.step->getSpindleActionOfSpindle(2), s.a);
    EXPECT_TRUE(s.step->getItsSpindleAction().find(s.a));
    EXPECT_EQ(enabledOf(s.step), QStringLiteral("2,3"));

    // Works on the step as the first removal left it. Tool 9 has no reference and changes nothing;
    // with A gone, B alone is left, hence 1.
    EXPECT_EQ(PsetUtils::removeSpindleActionAndIdBroche(s.step, {2, 9}), 1) << "the last tool of A takes it along";
    EXPECT_FALSE(s.step->getItsSpindleAction().find(s.a));

    SharedStep kept;
    // Here the list names the tools that stay, the opposite of the removal above.
    PsetUtils::keepSpindleActionAndIdBroche(kept.step, {2, 3});
    EXPECT_EQ(referencesOf(kept.step), (QList<int>{2, 3}));
    EXPECT_EQ(kept.step->getSpindleActionOfSpindle(2), kept.a);
    EXPECT_EQ(kept.step->getItsSpindleAction().getCount(), 2u);
    EXPECT_EQ(enabledOf(kept.step), QStringLiteral("1,2,3")) << "the text is not rewritten";
}

TEST(PsetUtilsActions, ConvertLeavesOneCloneSharedByTheKeptTools)
{
    SharedStep s;
    s.a->setRMaximumTime(7.5);
    // The first list gives the new tools, the second the tools whose action is the source. Tool 2
    // runs A, so the time of 7.5 set on A shows where the remaining action comes from.
    PsetUtils::convertSpindleActionAndIdBroche(s.step, {7, 8}, {2});
    ASSERT_EQ(s.step->getItsSpindleAction().getCount(), 1u);
    SpindleAction* clone = s.step->getItsSpindleAction().getFirst();
    EXPECT_EQ(clone->getRMaximumTime(), 7.5);
    EXPECT_EQ(referencesOf(s.step), (QList<int>{7, 8}));
    EXPECT_EQ(s.step->getSpindleActionOfSpindle(7), clone);
    EXPECT_EQ(s.step->getSpindleActionOfSpindle(8), clone);
    EXPECT_EQ(enabledOf(s.step), QStringLiteral("7,8"));

    SharedStep none;
    // Tool 9 runs no action here, so there is nothing to clone: the old actions still go, and the
    // reference for tool 5 is made with a null action.
    PsetUtils::convertSpindleActionAndIdBroche(none.step, {5}, {9});
    EXPECT_TRUE(none.step->getItsSpindleAction().isEmpty());
    EXPECT_EQ(referencesOf(none.step), (QList<int>{5}));
    EXPECT_EQ(none.step->getIdBrocheOfSpindle(5)->getItsSpindleAction(), nullptr);
}

TEST(PsetUtilsActions, EnabledTextIsTheSortedReferences)
{
    Cycle pset;
    // Tool 3 gets two references, yet the rewritten text names it once.
    RotationMacStep* step = addRotation(pset, {{3, 1, 3, 2}});
    PsetUtils::updateSEnabledSpindle(step);
    EXPECT_EQ(enabledOf(step), QStringLiteral("1,2,3"));
    RotationMacStep* empty = addRotation(pset, {});
    // A stale text is planted first, so that the empty result shows it was cleared and not just
    // left unset.
    empty->setSEnabledSpindle(OMString("4"));
    PsetUtils::updateSEnabledSpindle(empty);
    EXPECT_EQ(enabledOf(empty), QString());
}

TEST(PsetUtilsActions, LastActionOfStepIsExactlyAllItsTools)
{
    Cycle pset;
    RotationMacStep* step = addRotation(pset, {{1, 2}});
    step->setSEnabledSpindle(OMString("1-2"));
    addEnd(pset);
    struct Case {
        QList<int> tools;
        int step;
        bool last;
    };
    // The order of the tools does not count, so {2, 1} matches "1-2", but the number of entries
    // does: {1, 1, 2} has three against two. Step 5 lies beyond the two steps of the PSet.
    const Case cases[] = {
        {{2, 1}, 0, true},  {{1}, 0, false}, {{1, 1, 2}, 0, false}, // the given list keeps its duplicate
        {{1, 2}, 1, false}, // not a rotation step
        {{1, 2}, 5, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PsetUtils::isLastActionOfStep(c.tools, c.step, &pset), c.last) << c.step;
}

TEST(PsetUtilsActions, ToolsOfStepAndTheirOneBasedText)
{
    Cycle pset;
    RotationMacStep* step = addRotation(pset, {{3, 0}, {2}});
    step->setSEnabledSpindle(OMString("0-3"));
    addEnd(pset);
    // The answer comes sorted and leaves out tool 7, which the step does not have. The text form
    // adds 1 to each number: 0 and 2 become "1,3".
    EXPECT_EQ(PsetUtils::getToolsOfStep(&pset, 0, {2, 0, 7}), (QList<int>{0, 2}));
    EXPECT_EQ(PsetUtils::getEnabledSpindleTextOfTools(&pset, 0, {2, 0, 7}), QStringLiteral("1,3"));
    EXPECT_TRUE(PsetUtils::getToolsOfStep(&pset, 1, {2}).isEmpty());
    EXPECT_EQ(PsetUtils::getEnabledSpindleTextOfTools(nullptr, 0, {2}), QString());
}

TEST(PsetUtilsActions, MaximumTimeOnEveryActionAndExternalToolSteps)
{
    Cycle pset;
    RotationMacStep* three = addRotation(pset, {{1}, {2}, {3}});
    PsetUtils::updateMaximumTime(three, 5);
    for (SpindleAction* action : three->getItsSpindleAction())
        EXPECT_EQ(action->getRMaximumTime(), 5.0);

    RotationMacStep* other = addRotation(pset, {{1}});
    addEnd(pset);
    // The rotation steps get one more action at the end of their list, run by a new reference to
    // tool 0. The step with three actions therefore ends with four.
    PsetUtils::addExternalToolSteps(&pset);
    for (RotationMacStep* step : {three, other}) {
        SpindleAction* added = step->getItsSpindleAction().getLast();
        EXPECT_EQ(added->getStepKind(), 8);
        EXPECT_EQ(added->getUiNumOfTheStep(), step->getNumOfTheStep());
        EXPECT_EQ(referencesOf(step).last(), 0);
        EXPECT_EQ(step->getItsIdBroche().getLast()->getItsSpindleAction(), added);
    }
    EXPECT_EQ(three->getItsSpindleAction().getCount(), 4u);
    EXPECT_EQ(enabledOf(other), QStringLiteral("1")) << "the text is not rewritten";
}

} // namespace psetutilsactionstest
