/*
 * Exercises the PsetUtils questions about what a PSet contains: whether it is basic, which kinds
 * of steps and controls it has, and the code of a table cell. Many of the tests start from a PSet
 * that gets one answer, then change a single thing, such as a monitoring condition, a step or a
 * block setting, so that the answer turns. The same PSet is reused between checks, so their order
 * matters.
 */
#include "PsetFixture.h"

#include "conditions/Monitoring2ndSensor.h"
#include "conditions/MonitoringTorqueRate.h"
#include "conditions/StopCondition.h"
#include "pset/Strategy.h"
#include "utils/PsetUtils.h"

#include <gtest/gtest.h>

namespace psetutilsfeaturestest {
using namespace psetfixture;

// Follows the chain without null checks, so the step needs at least one action, which a step built
// from a non-empty list of groups has.
StopCondition* firstStop(RotationMacStep* step)
{
    return step->getItsSpindleAction().getFirst()->getStrategy()->getItsStopCondition();
}

TEST(PsetUtilsFeatures, BasicStepsAndBasicPsetForATool)
{
    // The two questions treat the end step differently: hasOnlyBasicSteps refuses it,
    // isBasicPSetForTool accepts it.
    Cycle pset;
    RotationMacStep* step = addRotation(pset, {{1}});
    addEnd(pset);
    EXPECT_FALSE(PsetUtils::hasOnlyBasicSteps(&pset)) << "the end step is not a rotation step";
    EXPECT_TRUE(PsetUtils::isBasicPSetForTool(&pset, 1));
    Cycle rotationsOnly;
    addRotation(rotationsOnly, {{1}});
    EXPECT_TRUE(PsetUtils::hasOnlyBasicSteps(&rotationsOnly));

    // One torque-rate condition on one action is enough to turn both answers to false.
    firstStop(step)->addItsAdditionalMonitoringCondition(new MonitoringTorqueRate());
    EXPECT_FALSE(PsetUtils::isBasicPSetForTool(&pset, 1));
    firstStop(addRotation(rotationsOnly, {{1}}))->addItsAdditionalMonitoringCondition(new MonitoringTorqueRate());
    EXPECT_FALSE(PsetUtils::hasOnlyBasicSteps(&rotationsOnly));
    EXPECT_FALSE(PsetUtils::isBasicPSetForTool(nullptr, 1));
}

TEST(PsetUtilsFeatures, BasicPsetCountsAtMostTenItems)
{
    // Ten one-action steps are the last size accepted; the eleventh tips the answer.
    for (int steps : {10, 11}) {
        Cycle pset;
        for (int i = 0; i < steps; ++i)
            addRotation(pset, {{1}});
        EXPECT_EQ(PsetUtils::isBasicPSetForTool(&pset, 1), steps == 10) << steps;
    }
    // One action per tool of a two-tool step counts 2, also when asked for one tool.
    Cycle pairs;
    // Five steps of two actions count 5 × 2 = 10, just within the limit. The end step added below
    // counts one more, 11, and the PSet is refused.
    for (int i = 0; i < 5; ++i)
        addRotation(pairs, {{1}, {2}});
    EXPECT_TRUE(PsetUtils::isBasicPSetForTool(&pairs, 1));
    addEnd(pairs);
    EXPECT_FALSE(PsetUtils::isBasicPSetForTool(&pairs, 1));
}

TEST(PsetUtilsFeatures, BasicPsetRefusesSpindleOptionsOfTheAskedTool)
{
    Cycle pset;
    addRotation(pset, {{1}, {2}});
    // The external stop sits in the block of tool 2, so the answer depends on the tool asked for.
    // Tool 1 is refused once its own block has the compass enabled.
    addBlock(pset, 2)->setTExternalStopPset(1);
    EXPECT_TRUE(PsetUtils::isBasicPSetForTool(&pset, 1)) << "the block of another tool does not matter";
    EXPECT_FALSE(PsetUtils::isBasicPSetForTool(&pset, 2));
    addBlock(pset, 1)->getItsGyroMonitoringParameters().setBECompassEnabled(true);
    EXPECT_FALSE(PsetUtils::isBasicPSetForTool(&pset, 1));

    Cycle secondSensor;
    RotationMacStep* step = addRotation(secondSensor, {{1}});
    auto* monitoring = new Monitoring2ndSensor();
    firstStop(step)->addItsAdditionalMonitoringCondition(monitoring);
    EXPECT_TRUE(PsetUtils::isBasicPSetForTool(&secondSensor, 1)) << "mode 0 is no monitoring";
    // The presence of the condition is not what counts, but its mode: the same object passes with
    // mode 0 and is refused with mode 2.
    monitoring->setEMode(2);
    EXPECT_FALSE(PsetUtils::isBasicPSetForTool(&secondSensor, 1));
}

TEST(PsetUtilsFeatures, KindsOfStepsAndControls)
{
    Cycle pset;
    addGroup(pset, {1, 2});
    addRotation(pset, {{1}, {2}}, 0);
    addRotation(pset, {{2}, {7}}, 2); // tool 7 is in no group
    addEnd(pset);
    // The end step adds no kind to the set. Kind 2 is found through tool 2 whatever happens to
    // tool 7, as both actions of that step have it.
    QSet<int> kinds;
    PsetUtils::getStepKinds(&pset, kinds);
    EXPECT_EQ(kinds, (QSet<int>{0, 2}));

    // These numbers are kinds of the steps themselves, not of their actions: the PSet has actions
    // of kind 2, yet asking for {1, 2} finds nothing.
    EXPECT_TRUE(PsetUtils::hasMacStepOfKind(&pset, {3}));
    EXPECT_FALSE(PsetUtils::hasMacStepOfKind(&pset, {1, 2}));
    EXPECT_FALSE(PsetUtils::hasMacStepOfKind(nullptr, {0}));

    // The control types are read from the PSet instead of being written as numbers, so the check
    // holds whatever values the kinds have.
    const int tighteningControl
        = rotationAt(pset, 0)->getItsSpindleAction().getFirst()->getStrategy()->getStopConditionType();
    const int looseningControl
        = rotationAt(pset, 1)->getItsSpindleAction().getFirst()->getStrategy()->getStopConditionType();
    EXPECT_FALSE(PsetUtils::hasControlKindOutside(&pset, {tighteningControl, looseningControl}));
    // The set must lack the control of the first step. 99 serves for that, or 98 should that
    // control be 99 itself.
    EXPECT_TRUE(PsetUtils::hasControlKindOutside(&pset, {tighteningControl == 99 ? 98 : 99}));
    EXPECT_FALSE(PsetUtils::hasControlKindOutside(nullptr, {}));
}

TEST(PsetUtilsFeatures, TableCodes)
{
    struct Case {
        int row;
        int column;
        int count;
        int code;
    };
    // The count can change the code of a cell: row 1, column 1 gives 1 for a count of 1 and 3 for
    // a count of 2.
    const Case cases[] = {
        {1, 1, 1, 1}, {1, 1, 2, 3}, {7, 12, 5, 1}, {0, 5, 3, 0}, {12, 1, 0, 1}, {9, 2, 1, 3}, {11, 11, 9, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PsetUtils::getTableCode(c.row, c.column, c.count), c.code) << c.row << "," << c.column;
}

} // namespace psetutilsfeaturestest
