/*
 * Checks how PsetUtils changes the tools and steps of a PSet: adding, removing and renumbering
 * tools, fitting them to a controller, sorting groups and adding steps. A tool id is stored in
 * several places, among them step references, NOK records, groups and per-spindle blocks, and one
 * call has to keep them in agreement. The fixture helpers read the ids back as lists, so order and
 * duplicates are checked too. Steps are looked up by number, which is not their position once a
 * step has been removed.
 */
#include "PsetFixture.h"

#include "pset/JumpMacStep.h"
#include "pset/SynchroMacStep.h"
#include "utils/PsetUtils.h"

#include <gtest/gtest.h>

namespace psetutilstoolstest {
using namespace psetfixture;

TEST(PsetUtilsTools, AddedToolsRunTheFirstActionOfEveryStep)
{
    Cycle pset;
    RotationMacStep* first = addRotation(pset, {{1}, {2}});
    RotationMacStep* second = addRotation(pset, {{1}});
    ActionOnNOKMacStep* nok = addNok(pset, {1, 3});
    // This step has no tools and the idle one below no actions. An added tool has nothing to join
    // there, so both must stay empty.
    ActionOnNOKMacStep* bareNok = addNok(pset, {});
    RotationMacStep* idle = addRotation(pset, {});
    GroupOfTools* group = addGroup(pset, {1, 2});
    addBlock(pset, 1);

    PsetUtils::addToolsInStep(&pset, -1, 0, {3});
    // The pointers are compared: the new tool shares the existing first action of the step and
    // gets no copy. A later change to that action therefore applies to all tools linked to it.
    EXPECT_EQ(first->getSpindleActionOfSpindle(3), first->getItsSpindleAction().getFirst());
    EXPECT_EQ(second->getSpindleActionOfSpindle(3), second->getItsSpindleAction().getFirst());
    EXPECT_EQ(enabledOf(first), QStringLiteral("1,2,3"));
    EXPECT_EQ(enabledOf(second), QStringLiteral("1,3"));
    EXPECT_TRUE(idle->getItsIdBroche().isEmpty());
    EXPECT_EQ(nokToolsOf(nok), (QList<int>{1, 3})) << "the old record of 3 replaced by a new one";
    EXPECT_TRUE(nokToolsOf(bareNok).isEmpty());
    EXPECT_EQ(blocksOf(pset), (QList<int>{1, 3}));
    EXPECT_EQ(toolsOf(group), (QList<int>{1, 2, 3}));
}

TEST(PsetUtilsTools, RemovedToolsTakeTheirEmptiedStepsAlong)
{
    Cycle pset;
    addRotation(pset, {{1}, {2}});
    addRotation(pset, {{2}}); // only tool 2
    addNok(pset, {2}); // only tool 2
    addEnd(pset);
    GroupOfTools* group = addGroup(pset, {1, 2});
    addBlock(pset, 1);
    addBlock(pset, 2);

    // Step 0 keeps tool 1 and survives. Steps 1 and 2 held tool 2 alone and disappear, while the
    // end step stays although it has no tools. Four steps become two, with the numbers 0 and 3.
    PsetUtils::removeToolsIdInSteps(&pset, {2});
    EXPECT_EQ(pset.getItsMacStep().getCount(), 2u);
    EXPECT_EQ(referencesOf(rotationAt(pset, 0)), (QList<int>{1}));
    EXPECT_EQ(pset.getMacStep(1), nullptr);
    EXPECT_EQ(pset.getMacStep(2), nullptr);
    ASSERT_NE(pset.getMacStep(3), nullptr) << "the following steps keep their numbers";
    EXPECT_EQ(pset.getMacStep(3)->getMacStepType(), 3);
    EXPECT_EQ(blocksOf(pset), (QList<int>{1}));
    EXPECT_EQ(toolsOf(group), (QList<int>{1}));
}

// After removals the model files a new step after the last one: it overwrites none.
TEST(PsetUtilsTools, StepAddedAfterRemovalsGoesAfterTheLastStep)
{
    Cycle pset;
    addRotation(pset, {{1}});
    addRotation(pset, {{2}});
    auto* jump = new JumpMacStep();
    jump->setUiStepNumber(0);
    pset.addItsMacStep(jump);
    // Leaves two steps, numbered 0 and 2. A new step numbered by the count would get 2 and collide
    // with the jump, so the number has to follow the last one in use, which gives 3.
    PsetUtils::removeToolsIdInSteps(&pset, {2});
    ASSERT_EQ(pset.getMacStep(2), jump);

    const QMap<int, ToolParameters> tools{{1, psetfixture::tool(1000, 40)}};
    EXPECT_TRUE(PsetUtils::addMacStep(&pset, 3, 0, {1}, tools, 0));
    EXPECT_EQ(pset.getItsMacStep().getCount(), 3u);
    EXPECT_EQ(pset.getMacStep(2), jump) << "the jump is still there";
    ASSERT_NE(pset.getMacStep(3), nullptr);
    EXPECT_EQ(pset.getMacStep(3)->getMacStepType(), 3);
    // The step's own number must agree with the number it is filed under.
    EXPECT_EQ(pset.getMacStep(3)->getNumOfTheStep(), 3u);
}

// Swaps the ids 1 and 2. Applied one after the other, 1 to 2 would give 2, 2 and then 2 to 1 would
// give 1, 1, so each id must be mapped from its old value.
TEST(PsetUtilsTools, RenumberingIsSimultaneous)
{
    Cycle pset;
    RotationMacStep* step = addRotation(pset, {{1}, {2}});
    ActionOnNOKMacStep* nok = addNok(pset, {1, 2});
    GroupOfTools* group = addGroup(pset, {1, 2});
    addBlock(pset, 1);
    addBlock(pset, 2);
    // Remembered before the swap, to show that the action stays where it is and only the tool
    // number leading to it changes.
    SpindleAction* ofOne = step->getSpindleActionOfSpindle(1);
    PsetUtils::changeToolsIdInSteps(&pset, {{1, 2}, {2, 1}});
    EXPECT_EQ(step->getSpindleActionOfSpindle(2), ofOne);
    EXPECT_EQ(referencesOf(step), (QList<int>{2, 1}));
    EXPECT_EQ(nokToolsOf(nok), (QList<int>{2, 1}));
    EXPECT_EQ(toolsOf(group), (QList<int>{2, 1}));
    EXPECT_EQ(blocksOf(pset), (QList<int>{2, 1}));
    // This text is in ascending order, so it reads the same after the swap, unlike the lists
    // above, which keep the stored order.
    EXPECT_EQ(enabledOf(step), QStringLiteral("1,2"));
}

TEST(PsetUtilsTools, ToolsFittedToTheController)
{
    struct Case {
        QList<int> controller;
        QList<int> used;
        QList<int> after; // blocks, in list order
    };
    // Three tools on a controller with two leave two blocks, renumbered in ascending order: 1, 2,
    // 3 with 7, 5 become 5, 7. Ids that the controller also has are kept, and its spare tool 9 is
    // not added.
    const Case cases[] = {
        {{7, 5}, {1, 2, 3}, {5, 7}},
        {{1, 2, 9}, {1, 2}, {1, 2}},
        {{4, 6}, {1, 2}, {4, 6}},
    };
    for (const Case& c : cases) {
        Cycle pset;
        for (int tool : c.used) {
            addBlock(pset, tool);
            addRotation(pset, {{tool}});
        }
        EXPECT_TRUE(PsetUtils::changePsetToolsID(&pset, 0, 0, c.controller));
        EXPECT_EQ(blocksOf(pset), c.after);
    }
    EXPECT_FALSE(PsetUtils::changePsetToolsID(nullptr, 0, 0, {1}));
}

TEST(PsetUtilsTools, GroupsSortedBySmallestTool)
{
    Cycle pset;
    GroupOfTools* high = addGroup(pset, {5, 9});
    GroupOfTools* low = addGroup(pset, {2});
    // The smallest tools are 2 and 5, so the group added last comes first.
    EXPECT_EQ(PsetUtils::getSortedGroupsOfTools(&pset), (QList<GroupOfTools*>{low, high}));
}

TEST(PsetUtilsMacSteps, RotationStepForTheSortedTools)
{
    Cycle pset;
    addEnd(pset);
    addEnd(pset);
    addEnd(pset);
    const QMap<int, ToolParameters> tools{
        {1, psetfixture::tool(1000, 40)}, {2, psetfixture::tool(600, 40)}, {5, psetfixture::tool(1000, 40)}};
    // The tools are passed as 5, 1, 2. The enabled text is sorted, but the references keep the
    // order of the call.
    EXPECT_TRUE(PsetUtils::addMacStep(&pset, 0, 0, {5, 1, 2}, tools, 0));
    RotationMacStep* step = rotationAt(pset, 3);
    ASSERT_NE(step, nullptr) << "a PSet of three steps gets step 3";
    EXPECT_EQ(enabledOf(step), QStringLiteral("1,2,5"));
    EXPECT_EQ(referencesOf(step), (QList<int>{5, 1, 2}));
    EXPECT_TRUE(step->getBStoreResults());
    EXPECT_TRUE(step->getBRejectOnTimeout());
    EXPECT_FALSE(step->getBContinueOnNok());
}

TEST(PsetUtilsMacSteps, EveryToolOfferedBoundsTheDefaults)
{
    // The NOK run-reverse speed is ten percent of the merged maximum speed.
    ensureSerializers();
    Cycle pset;
    // Tool 4 has two blocks, and the call below selects only tool 1. The NOK step nevertheless
    // gets one record for each tool that has a block, in ascending order: 2, 4.
    addBlock(pset, 4);
    addBlock(pset, 2);
    addBlock(pset, 4);
    // The lower of the two speeds counts: ten percent of 800 is the 80.0 expected below, where
    // 1250 would give 125. Tool 4 has a block but no entry here, which must not stop the step from
    // being added.
    const QMap<int, ToolParameters> tools{{1, psetfixture::tool(1250, 40)}, {2, psetfixture::tool(800, 40)}};
    EXPECT_TRUE(PsetUtils::addMacStep(&pset, 1, 0, {1}, tools, 0));
    auto* nok = dynamic_cast<ActionOnNOKMacStep*>(pset.getMacStep(0));
    ASSERT_NE(nok, nullptr);
    EXPECT_EQ(nokToolsOf(nok), (QList<int>{2, 4}));
    EXPECT_DOUBLE_EQ(nok->getItsActOnNOKParametersPerSpin().getFirst()->getRRunReverseSpeed(), 80.0);
}

TEST(PsetUtilsMacSteps, ControlStepsAndUnknownKinds)
{
    Cycle pset;
    // Holds pointers, unlike the maps of values in the tests above; addMacStep takes either kind.
    const QMap<int, ToolParameters*> none;
    EXPECT_TRUE(PsetUtils::addMacStep(&pset, 2, 0, {}, none, 3));
    EXPECT_TRUE(PsetUtils::addMacStep(&pset, 4, 0, {}, none, 0));
    // An unknown kind returns true and adds no step, so true does not prove that a step was added.
    // A null cycle returns false.
    EXPECT_TRUE(PsetUtils::addMacStep(&pset, 7, 0, {}, none, 0));
    EXPECT_FALSE(PsetUtils::addMacStep(nullptr, 3, 0, {}, none, 0));
    ASSERT_EQ(pset.getItsMacStep().getCount(), 2u) << "kind 7 adds nothing";
    EXPECT_EQ(dynamic_cast<JumpMacStep*>(pset.getMacStep(0))->getUiStepNumber(), 5u);
    auto* synchro = dynamic_cast<SynchroMacStep*>(pset.getMacStep(1));
    ASSERT_NE(synchro, nullptr);
    EXPECT_EQ(synchro->getTSynchroSource(), 1);
    EXPECT_EQ(synchro->getUiMaxWaitTimeMs(), 10000u);
}

} // namespace psetutilstoolstest
