/*
 * Exercises the PsetUtils helpers for the per-tool records of an action on NOK, for its ANOK
 * groups and for the groups of tools of a PSet. The records are kept in a plain list that may hold
 * a tool twice, so the tests fix which record is found or removed first. ANOK groups are matched
 * to groups of tools by content, not by identity. The tests on groups of tools cover renumbering,
 * ordering and range checks.
 */
#include "PsetFixture.h"

#include "pset/ANOKGroup.h"
#include "pset/ANOKGroupList.h"
#include "utils/PsetUtils.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace psetutilsnoktest {
using namespace psetfixture;

TEST(PsetUtilsNok, NewNokParametersTakeTenPercentOfTheToolSpeed)
{
    ActionOnNOKMacStep step;
    // The local variable hides the fixture function of the same name, so the call has to be
    // qualified.
    ToolParameters tool = psetfixture::tool(1250, 40);
    PsetUtils::newItsActOnNOKParametersPerSpin(&step, 4, &tool);
    ASSERT_EQ(step.getItsActOnNOKParametersPerSpin().getCount(), 1u);
    const ActOnNOKParametersPerSpin* block = step.getItsActOnNOKParametersPerSpin().getFirst();
    // A freshly made record is the yardstick for the settings that do not depend on the tool, so
    // the test follows a change of the defaults.
    const ActOnNOKParametersPerSpin defaults;
    EXPECT_EQ(block->getUiSpindleNumber(), 4u);
    EXPECT_TRUE(block->getBStepReport());
    // 10 % of the tool's 1250 rpm.
    EXPECT_DOUBLE_EQ(block->getRRunReverseSpeed(), 125.0);
    EXPECT_EQ(block->getRRunReverseAngle(), 720.0);
    EXPECT_EQ(block->getRRunReverseTransitionTime(), defaults.getRRunReverseTransitionTime());
    EXPECT_EQ(block->getBTorqueMax(), defaults.getBTorqueMax());

    PsetUtils::newItsActOnNOKParametersPerSpin(&step, 5, nullptr);
    PsetUtils::newItsActOnNOKParametersPerSpin(nullptr, 5, &tool);
    EXPECT_EQ(step.getItsActOnNOKParametersPerSpin().getCount(), 1u) << "nothing without a step or a tool";
}

TEST(PsetUtilsNok, CopyFindAndRemoveNokParameters)
{
    ActionOnNOKMacStep step;
    ActOnNOKParametersPerSpin* two = step.newItsActOnNOKParametersPerSpin();
    two->setUiSpindleNumber(2);
    two->setRRunReverseAngle(90);
    // The copy takes the settings of record 2, such as the angle of 90, under the tool number 9,
    // and is added after it.
    PsetUtils::copyActOnNOKParametersPerSpin(&step, two, 9);
    ActOnNOKParametersPerSpin* nine = step.getActOnNOKParametersPerSpin(9);
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->getRRunReverseAngle(), 90.0);

    // The order of the given tools decides, so record 9 wins although record 2 comes first in the
    // step. The variant without a tool list below goes by the step's own order and gives record 2.
    EXPECT_EQ(PsetUtils::getFirstExistingActOnNOKParametersPerSpinFromToolIdList({9, 2}, &step), nine);
    EXPECT_EQ(PsetUtils::getFirstExistingActOnNOKParametersPerSpinFromToolIdList({5}, &step), nullptr);
    EXPECT_EQ(PsetUtils::getFirstExistingActOnNOKParametersPerSpinFromToolIdList({9}, nullptr), nullptr);
    EXPECT_EQ(PsetUtils::getFirstExistingActOnNOKParametersPerSpin(&step), two);

    PsetUtils::copyActOnNOKParametersPerSpin(&step, two, 2); // tool 2 now has two records
    // A call removes one record for each tool named, the first one: 2, 9, 2 becomes 9, 2. Tool 7
    // has no record and is ignored.
    PsetUtils::removeActOnNOKParametersPerSpin(&step, {2, 7});
    EXPECT_EQ(nokToolsOf(&step), (QList<int>{9, 2})) << "a tool with two records keeps the second";
    PsetUtils::removeActOnNOKParametersPerSpin(&step, {9, 2});
    EXPECT_EQ(PsetUtils::getFirstExistingActOnNOKParametersPerSpin(&step), nullptr);
}

TEST(PsetUtilsNok, AnokGroupsMatchGroupsByNameAndTools)
{
    Cycle pset;
    GroupOfTools* linked = addGroup(pset, {1, 2}, "A");
    GroupOfTools* missing = addGroup(pset, {3}, "B");
    ActionOnNOKMacStep* step = addNok(pset, {1});
    EXPECT_FALSE(PsetUtils::hasAnyAnokGroup(step));
    PsetUtils::addAnokGroupForGroupOfTools(step, linked);
    EXPECT_TRUE(PsetUtils::hasAnyAnokGroup(step));
    EXPECT_FALSE(PsetUtils::hasAnyAnokGroup(nullptr));

    // A group outside the PSet, to show that another object with the same name and tools matches.
    // The order of the tools does not matter: {2, 1} matches {1, 2}.
    GroupOfTools sameName;
    sameName.setSName(OMString("A"));
    sameName.setListOfTools(OMList<uint32_t>{2, 1});
    EXPECT_TRUE(PsetUtils::isInAnyAnokGroup(step, &sameName));
    sameName.setListOfTools(OMList<uint32_t>{1, 2, 3});
    EXPECT_FALSE(PsetUtils::isInAnyAnokGroup(step, &sameName)) << "one tool more";
    EXPECT_FALSE(PsetUtils::isInAnyAnokGroup(step, missing));
    EXPECT_FALSE(PsetUtils::isInAnyAnokGroup(step, nullptr));

    // Group A already has its ANOK group, so B alone is added, which makes two. Repeating the call
    // leaves the count unchanged.
    PsetUtils::addMissingAnokGroups(step, &pset);
    EXPECT_EQ(step->getItsANOKGroupList()->getItsANOKGroup().getCount(), 2u);
    EXPECT_TRUE(PsetUtils::isInAnyAnokGroup(step, missing));
    PsetUtils::addMissingAnokGroups(step, &pset);
    EXPECT_EQ(step->getItsANOKGroupList()->getItsANOKGroup().getCount(), 2u) << "nothing added twice";
}

TEST(PsetUtilsNok, GroupsRemoveOrRenumberTools)
{
    struct Case {
        QMap<int, int> map;
        bool remove;
        QList<int> first; // from (1, 2, 3)
        QList<int> second; // from (2)
    };
    // With remove set, the tools in the map leave the groups. Otherwise the map renumbers, and a
    // tool without an entry is dropped: from (1, 2, 3), tool 3 goes and 11, 12 remain. An empty
    // map thus empties the groups when renumbering and changes nothing when removing.
    const Case cases[] = {
        {{{2, 2}}, true, {1, 3}, {}},
        {{{1, 11}, {2, 12}}, false, {11, 12}, {12}},
        {{}, false, {}, {}},
        {{}, true, {1, 2, 3}, {2}},
    };
    for (const Case& c : cases) {
        Cycle pset;
        GroupOfTools* first = addGroup(pset, {1, 2, 3});
        GroupOfTools* second = addGroup(pset, {2});
        PsetUtils::updateGroupOfTools(&pset, c.map, c.remove);
        // A group that has lost its tools stays in the PSet as an empty group, which is why it can
        // still be read here.
        EXPECT_EQ(toolsOf(first), c.first);
        EXPECT_EQ(toolsOf(second), c.second);
    }
}

TEST(PsetUtilsNok, GroupOrderRangesAndAllTools)
{
    Cycle pset;
    GroupOfTools* fiveThree = addGroup(pset, {5, 3});
    GroupOfTools* four = addGroup(pset, {4});
    GroupOfTools* none = addGroup(pset, {});
    GroupOfTools* one = addGroup(pset, {1});
    // The first listed tool does not decide: 5 would put this group after 4, while its smaller
    // tool 3 puts it before.
    EXPECT_TRUE(PsetUtils::isGroupOfToolsBefore(fiveThree, four));
    EXPECT_FALSE(PsetUtils::isGroupOfToolsBefore(four, fiveThree));
    // Between an empty group and {1} the answer is false in both directions, so neither counts as
    // before the other.
    EXPECT_FALSE(PsetUtils::isGroupOfToolsBefore(none, one));
    EXPECT_FALSE(PsetUtils::isGroupOfToolsBefore(one, none)) << "no tools count as 0";
    EXPECT_FALSE(PsetUtils::isGroupOfToolsBefore(nullptr, one));

    // The set is added to, not replaced: the 9 put in beforehand is still there afterwards.
    QSet<int> tools{9};
    PsetUtils::getAllToolsOfGroups(&pset, tools);
    EXPECT_EQ(tools, (QSet<int>{9, 5, 3, 4, 1}));

    // 50 is the first number of the upper range, so it must not count for the lower one as well.
    Cycle fifty;
    addGroup(fifty, {50});
    EXPECT_TRUE(PsetUtils::hasToolFrom50To69(&fifty));
    EXPECT_FALSE(PsetUtils::hasToolFrom0To49(&fifty));
    EXPECT_TRUE(PsetUtils::hasToolFrom0To49(&pset));
    EXPECT_FALSE(PsetUtils::hasToolInRange(nullptr, 0, 100));
}

} // namespace psetutilsnoktest
