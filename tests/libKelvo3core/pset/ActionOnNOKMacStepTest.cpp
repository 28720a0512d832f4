// The action on NOK: loosening in use and its check (the winch tool refused), enumerations read out of range,
// copies and comparison, the records per spindle, the jump step ids following their steps, the count of tries,
// and the stored form with the links of its groups to the tool groups of the same tree.
#include "PsetTestSupport.h"

#include "pset/ActionOnNOKMacStep.h"
#include "serialization/SerializableOwnedList.h"

#include <functional>
#include <memory>
#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace actiononnokmacsteptest {

using namespace psettest;

namespace {

// What a PSet holds around an action on NOK: its tool groups, written before the step whose groups link them.
class ToolGroupsAndStep : public SerializableTable<ToolGroupsAndStep> {
public:
    ToolGroupsAndStep() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(ToolGroupsAndStep)
    static void declareTable(SerializableClassTable<ToolGroupsAndStep>& table)
    {
        table.name("ToolGroupsAndStep")
            .compositionList("itsGroupOfTools", &ToolGroupsAndStep::itsGroupOfTools)
            .compositionByValue("itsStep", &ToolGroupsAndStep::itsStep);
    }
    // The pointer returned is the one put in the list, so fill can link this very group from an
    // ANOK group. The tests on links compare addresses, so an equal copy of the group would not
    // do.
    GroupOfTools* addGroup(std::vector<uint32_t> tools)
    {
        GroupOfTools* group = new GroupOfTools();
        OMList<uint32_t> list;
        for (uint32_t tool : tools)
            list.add(tool);
        group->setListOfTools(list);
        itsGroupOfTools.add(group);
        return group;
    }
    SerializableOwnedList<GroupOfTools> itsGroupOfTools;
    ActionOnNOKMacStep itsStep;
};

// The angle is fixed and the speed is left to the caller, because the check test needs a record
// that fails on its speed alone: 0 is below the lower bound of 0.01.
ActOnNOKParametersPerSpin recordOf(uint32_t spindle, double speed)
{
    ActOnNOKParametersPerSpin record;
    record.setUiSpindleNumber(spindle);
    record.setRRunReverseAngle(90);
    record.setRRunReverseSpeed(speed);
    return record;
}

// A step with two tries, loosening on the last one, two records and two ANOK groups over three tool groups.
void fill(ToolGroupsAndStep& pset)
{
    // g3 is linked by both ANOK groups, so a link cannot mean ownership: the tool groups stay in
    // the list of the pset, which has to outlive the links made here.
    GroupOfTools* g12 = pset.addGroup({1, 2});
    GroupOfTools* g3 = pset.addGroup({3});
    ActionOnNOKMacStep& step = pset.itsStep;
    step.setSComment("retry");
    step.setNumOfTheStep(2);
    step.setUiNumberOfTests(2);
    // These values also stand in the stored text. ChoicesReadOutOfRangeFallBackWithTheirMessage
    // looks for lines such as "OnLastTest_tToolsForAction : 2", and
    // StoredFormWithLinksToTheToolGroups compares the whole text with the golden one. Change a
    // value here and both have to follow.
    step.setOnFirstTest_tToolsForAction(1);
    step.setOnFirstTest_tToolsForLoosening(ActionOnNOKMacStep::kToolsNone);
    step.setOnFirstTest_uiJumpStepId(1);
    step.setOnLastTest_tAction(1);
    step.setOnLastTest_tToolsForAction(2);
    step.setOnLastTest_tToolsForLoosening(4);
    step.setOnLastTest_uiJumpStepId(4);
    step.newItsActOnNOKParametersPerSpin(recordOf(1, 150));
    // The call returns the record held by the step, not the temporary given to it, so setting the
    // torque flag afterwards still reaches the step.
    step.newItsActOnNOKParametersPerSpin(recordOf(2, 75.5))->setBTorqueMax(true);
    ANOKGroup* first = step.getItsANOKGroupList()->newItsANOKGroup();
    first->addItsGroupOfTools(g12);
    first->addItsGroupOfTools(g3);
    step.getItsANOKGroupList()->newItsANOKGroup()->addItsGroupOfTools(g3);
}

} // namespace

// Loosening counts as used when the last try loosens, or when an earlier try exists and loosens.
// The value 3 stands for no tools. With one try there is nothing before the last, so a first
// choice of 0 has no effect; with two tries the same choice brings the records into the check.
TEST(ActionOnNOKMacStep, LooseningInUseAndItsCheck)
{
    registerPackages();
    const ToolParameters cabled = toolOf(Kind::Cabled, 1000, 50);
    const ToolParameters winch = toolOf(Kind::Winch, 1000, 50);
    struct Case {
        const char* what;
        uint32_t tests;
        int32_t firstLoosening, lastLoosening;
        const ToolParameters& tool;
        int32_t result;
        // How many entries the report must hold. It is 0 both when loosening is not in use and
        // when the tool is refused, so the result is needed to tell these two apart.
        std::size_t entries;
        const char* logged;
    };
    // The two tries with choices 0 and 3 give 0x800 from the record of speed 0, and six entries
    // over the two records. The winch row gives 0x100000 with no entry at all: the refusal comes
    // instead of the check of the records, not in addition to it.
    const Case cases[] = {
        {"one try, loosening only before the last: not in use", 1, 0, 3, cabled, 0, 0, ""},
        {"two tries, loosening before the last", 2, 0, 3, cabled, 0x800, 6, "Speed : 0 should be >= 0.01"},
        {"loosening after the last try", 1, 3, 4, cabled, 0x800, 6, "Speed : 0 should be >= 0.01"},
        {"no loosening at all", 5, 3, 3, winch, 0, 0, ""},
        {"default step on the winch tool", 1, 0, 0, winch, 0x100000, 0,
         "|ActionOnNOKMacStep::check|RunReverse can not be associated to ZARKO tool\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ActionOnNOKMacStep step;
        step.setUiNumberOfTests(c.tests);
        step.setOnFirstTest_tToolsForLoosening(c.firstLoosening);
        step.setOnLastTest_tToolsForLoosening(c.lastLoosening);
        step.newItsActOnNOKParametersPerSpin(recordOf(1, 100));
        step.newItsActOnNOKParametersPerSpin(recordOf(2, 0)); // a speed of 0 fails
        CheckReport report;
        LogLevelScope level(2);
        LogCapture log;
        const int32_t result = step.check(c.tool, report, false);
        const std::string text = log.text();
        EXPECT_EQ(result, c.result);
        // The expected answer is derived from the row. No loosening on the winch tool gives 0
        // entries and result 0, so false; the default step on it also has 0 entries but result
        // 0x100000, so true.
        EXPECT_EQ(step.isLooseningUsed(), c.entries > 0 || c.result == 0x100000);
        // Every record reports its passes too, whatever the caller asked.
        EXPECT_EQ(entriesOf(report).size(), c.entries);
        if (*c.logged != '\0') {
            EXPECT_NE(text.find(c.logged), std::string::npos) << text;
            // A search backwards from position 0 can match only at the start of the text, so this
            // asks that the log begins with an error line.
            EXPECT_EQ(text.rfind("ERROR | ", 0), 0u) << text;
        } else {
            EXPECT_EQ(text, "");
        }
    }
}

// One line of a valid stored text is replaced in turn and the text is read into a new tree. A bad
// choice must not make the reading fail: it falls back, logs a message, and the attributes after
// it are still read.
TEST(ActionOnNOKMacStep, ChoicesReadOutOfRangeFallBackWithTheirMessage)
{
    registerPackages();
    ToolGroupsAndStep pset;
    fill(pset);
    const std::string stored = markupOf(pset);
    struct Case {
        const char* line; // the stored line replaced
        const char* replaced; // by this one
        // A pointer to the getter of the attribute under test, so that one loop serves choices
        // with different accessors.
        int32_t (ActionOnNOKMacStep::*get)() const;
        int32_t read;
        const char* logged;
    };
    // A tool choice out of range becomes 3 and an action out of range becomes 0. The last two rows
    // mark the limits of this rule: 4 is still a valid tool choice, and a line left out gives 0
    // without a message, not the fallback 3.
    const Case cases[] = {
        {"OnFirstTest_tToolsForAction : 1", "OnFirstTest_tToolsForAction : 7",
         &ActionOnNOKMacStep::getOnFirstTest_tToolsForAction, 3,
         "Reading Error param : OnFirstTest_tToolsForAction set to default value : tyUSED_NONE"},
        {"OnFirstTest_tToolsForLoosening : 3", "OnFirstTest_tToolsForLoosening : -1",
         &ActionOnNOKMacStep::getOnFirstTest_tToolsForLoosening, 3,
         "Reading Error param : OnFirstTest_tToolsForLoosening set to default value : tyUSED_NONE"},
        {"OnLastTest_tAction : 1", "OnLastTest_tAction : 2", &ActionOnNOKMacStep::getOnLastTest_tAction, 0,
         "Reading Error param : OnLastTest_tAction set to default value : Enum_ACT_END"},
        {"OnLastTest_tToolsForAction : 2", "OnLastTest_tToolsForAction : 5",
         &ActionOnNOKMacStep::getOnLastTest_tToolsForAction, 3,
         "Reading Error param : OnLastTest_tToolsForAction set to default value : tyUSED_NONE"},
        {"OnLastTest_tToolsForLoosening : 4", "OnLastTest_tToolsForLoosening : 9",
         &ActionOnNOKMacStep::getOnLastTest_tToolsForLoosening, 3,
         "Reading Error param : OnLastTest_tToolsForLoosening set to default value : tyUSED_NONE"},
        {"OnLastTest_tToolsForAction : 2", "OnLastTest_tToolsForAction : 4",
         &ActionOnNOKMacStep::getOnLastTest_tToolsForAction, 4, ""},
        {"OnLastTest_tToolsForAction : 2\n", "", &ActionOnNOKMacStep::getOnLastTest_tToolsForAction, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replaced);
        std::string text = stored;
        const std::size_t at = text.find(c.line);
        ASSERT_NE(at, std::string::npos) << text;
        // The replaced part stops before the line break, except in the last row, which includes it
        // so that the whole line goes and no empty one is left.
        text.replace(at, std::string(c.line).size(), c.replaced);
        ToolGroupsAndStep read;
        LogLevelScope level(2);
        LogCapture log;
        ASSERT_TRUE(readMarkup(text, read));
        const std::string logged = log.text();
        // The outer brackets are needed because a call binds more tightly than the .* operator.
        EXPECT_EQ((read.itsStep.*c.get)(), c.read);
        if (*c.logged != '\0') {
            EXPECT_NE(logged.find(std::string("|ActionOnNOKMacStep::unserializeAttributes|") + c.logged + "\n"),
                      std::string::npos)
                << logged;
        } else {
            // Only the reading error is excluded here, so other log output would not fail the row.
            EXPECT_EQ(logged.find("Reading Error"), std::string::npos) << logged;
        }
        EXPECT_EQ(read.itsStep.getOnLastTest_uiJumpStepId(), 4u) << "the rest is read";
    }
}

TEST(ActionOnNOKMacStep, CopiesAndComparison)
{
    registerPackages();
    ToolGroupsAndStep pset;
    fill(pset);
    ActionOnNOKMacStep& step = pset.itsStep;
    // The count becomes the number of tries set by fill, 2. This differs from the 1 that a copy
    // starts with, so the expectations below can tell a copied count from a restarted one.
    step.resetRemainingTests();
    EXPECT_EQ(step.getUiRemainingTests(), 2u);

    // A copy made alone: the same records and as many groups, without links to the source's tool groups; the
    // count of tries starts again at 1.
    std::unique_ptr<MacStep> clone(step.clone());
    ActionOnNOKMacStep* copy = dynamic_cast<ActionOnNOKMacStep*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getMacStepType(), 1);
    EXPECT_EQ(copy->getUiRemainingTests(), 1u);
    EXPECT_EQ(copy->getItsActOnNOKParametersPerSpin().getCount(), 2u);
    EXPECT_EQ(copy->getItsANOKGroupList()->getItsANOKGroup().getCount(), 2u);
    for (const ANOKGroup* group : copy->getItsANOKGroupList()->getItsANOKGroup())
        EXPECT_TRUE(group->getItsGroupOfTools().isEmpty());
    EXPECT_FALSE(step.isIdentical(copy)) << "the links and the remaining tries differ";

    // A copy of the whole tree links its own copies of the tool groups.
    ToolGroupsAndStep whole(pset);
    const ANOKGroup* firstGroup = whole.itsStep.getItsANOKGroupList()->getItsANOKGroup().getFirst();
    ASSERT_EQ(firstGroup->getItsGroupOfTools().getCount(), 2u);
    // Equal addresses show that the link was moved to the group inside the copied tree. A link
    // still naming the group of pset would have the same tools but fail here.
    EXPECT_EQ(firstGroup->getItsGroupOfTools().getFirst(), whole.itsGroupOfTools.getFirst());
    // The count of the copied step has to be brought to 2 like that of the source, since
    // isIdentical compares it. The links of the two trees name different objects, yet the steps
    // are identical, so links are not compared by address.
    whole.itsStep.resetRemainingTests();
    EXPECT_TRUE(whole.itsStep.isIdentical(&step));
    EXPECT_FALSE(static_cast<const MacStep&>(whole.itsStep) != step);

    // Records in another order are the same records; each value, the remaining tries and the step part count.
    struct Case {
        const char* what;
        std::function<void(ActionOnNOKMacStep&)> change;
        bool identical;
    };
    const Case cases[] = {
        {"records in another order",
         [](ActionOnNOKMacStep& s) {
             // The record is copied before the deletion, as the pointer to the held one must not
             // be used after it. Adding the copy at the end turns the order 1, 2 into 2, 1.
             ActOnNOKParametersPerSpin first(*s.getItsActOnNOKParametersPerSpin().getFirst());
             s.deleteItsActOnNOKParametersPerSpin(s.getItsActOnNOKParametersPerSpin().getFirst());
             s.newItsActOnNOKParametersPerSpin(first);
         },
         true},
        {"a record changed", [](ActionOnNOKMacStep& s) { s.getActOnNOKParametersPerSpin(2)->setBAngleMin(true); },
         false},
        {"a record more", [](ActionOnNOKMacStep& s) { s.newItsActOnNOKParametersPerSpin(); }, false},
        {"remaining tries", [](ActionOnNOKMacStep& s) { s.decrementRemainingTests(); }, false},
        {"first jump", [](ActionOnNOKMacStep& s) { s.setOnFirstTest_uiJumpStepId(3); }, false},
        {"last action", [](ActionOnNOKMacStep& s) { s.setOnLastTest_tAction(0); }, false},
        {"tries", [](ActionOnNOKMacStep& s) { s.setUiNumberOfTests(3); }, false},
        {"comment", [](ActionOnNOKMacStep& s) { s.setSComment("other"); }, false},
        {"position", [](ActionOnNOKMacStep& s) { s.setNumOfTheStep(5); }, false},
        {"a group without links",
         [](ActionOnNOKMacStep& s) { s.getItsANOKGroupList()->getItsANOKGroup().getLast()->clearItsGroupOfTools(); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ToolGroupsAndStep changed(pset);
        // The reset comes before the change: it makes the counts equal, so that the change is the
        // one difference. Done afterwards, it would undo the decrement of the "remaining tries"
        // row.
        changed.itsStep.resetRemainingTests();
        c.change(changed.itsStep);
        EXPECT_EQ(changed.itsStep.isIdentical(&step), c.identical);
        EXPECT_EQ(static_cast<const MacStep&>(changed.itsStep) != step, !c.identical);
    }
    EXPECT_FALSE(step.isIdentical(nullptr));
    EXPECT_TRUE(step.isIdentical(&step));
}

// Spindle numbers need not be unique in the list. A search returns the first match, and deletion
// goes by the address of the held record, not by its content or spindle number.
TEST(ActionOnNOKMacStep, RecordsPerSpindle)
{
    registerPackages();
    ActionOnNOKMacStep step;
    ActOnNOKParametersPerSpin given = recordOf(3, 10);
    ActOnNOKParametersPerSpin* held = step.newItsActOnNOKParametersPerSpin(given);
    EXPECT_NE(held, &given);
    step.newItsActOnNOKParametersPerSpin(recordOf(3, 20));
    EXPECT_EQ(step.getActOnNOKParametersPerSpin(3), held) << "the first record of the spindle";
    EXPECT_EQ(step.getActOnNOKParametersPerSpin(4), nullptr);
    // The call without a record adds one with default values. It counts as a third record here,
    // which is why two are left after one deletion.
    EXPECT_DOUBLE_EQ(step.newItsActOnNOKParametersPerSpin()->getRRunReverseTransitionTime(), 0.4);
    step.deleteItsActOnNOKParametersPerSpin(nullptr);
    step.deleteItsActOnNOKParametersPerSpin(&given); // not held: nothing
    // From here on held must not be used. The search for spindle 3 then finds the second record,
    // the one with speed 20.
    step.deleteItsActOnNOKParametersPerSpin(held);
    EXPECT_DOUBLE_EQ(step.getActOnNOKParametersPerSpin(3)->getRRunReverseSpeed(), 20);
    EXPECT_EQ(step.getItsActOnNOKParametersPerSpin().getCount(), 2u);
    step.deleteAllActOnNOKParametersPerSpin();
    EXPECT_TRUE(step.getItsActOnNOKParametersPerSpin().isEmpty());
}

// Jump ids count from 1 while the table is indexed by old keys from 0. With {2, 0, 1}, id 1 is key
// 0, which moves to key 2 and so becomes id 3; id 3 is key 2, which moves to key 1 and becomes id
// 2.
TEST(ActionOnNOKMacStep, JumpStepIdsFollowTheirSteps)
{
    registerPackages();
    struct Case {
        const char* what;
        uint32_t first, last;
        std::vector<int32_t> newKeyOfOldKey;
        // False when a jump names an erased step, marked by -1. That id keeps its old value, 2 in
        // the third row. Ids without an entry, such as 0 or 9 in a table of two, are kept too but
        // are no failure.
        bool found;
        uint32_t firstAfter, lastAfter;
    };
    const Case cases[] = {
        {"steps moved", 1, 3, {2, 0, 1}, true, 3, 2},
        {"a step before them erased", 2, 3, {-1, 0, 1}, true, 1, 2},
        {"the step of the last jump erased: kept, refused", 1, 2, {0, -1, 1}, false, 1, 2},
        {"ids out of the table kept", 0, 9, {1, 0}, true, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ActionOnNOKMacStep step;
        step.setOnFirstTest_uiJumpStepId(c.first);
        step.setOnLastTest_uiJumpStepId(c.last);
        MacStep& asStep = step;
        EXPECT_EQ(asStep.remapJumpTarget(c.newKeyOfOldKey), c.found);
        EXPECT_EQ(step.getOnFirstTest_uiJumpStepId(), c.firstAfter);
        EXPECT_EQ(step.getOnLastTest_uiJumpStepId(), c.lastAfter);
    }
}

TEST(ActionOnNOKMacStep, TriesAndTheWinchTool)
{
    registerPackages();
    ActionOnNOKMacStep step;
    EXPECT_EQ(step.getUiRemainingTests(), 1u);
    step.setUiNumberOfTests(2);
    step.resetRemainingTests();
    // One decrement more than there are tries. The count is unsigned, so going below 0 would wrap
    // to a huge number of tries.
    step.decrementRemainingTests();
    step.decrementRemainingTests();
    step.decrementRemainingTests();
    EXPECT_EQ(step.getUiRemainingTests(), 0u) << "never below none";

    // The reset brings the number of tries back to 1 but not the count, so a step that starts
    // again also needs resetRemainingTests.
    step.resetToDefault();
    EXPECT_EQ(step.getUiRemainingTests(), 0u) << "a reset keeps the count";
    EXPECT_EQ(step.getUiNumberOfTests(), 1u);
    EXPECT_FALSE(step.adaptToTool(toolOf(Kind::Cabled)));
    EXPECT_EQ(step.getOnLastTest_tToolsForLoosening(), 0);
    // The result tells whether the step was changed. The winch tool takes no loosening, so both
    // choices go from 0 to none; without this, check refuses a default step with 0x100000.
    EXPECT_TRUE(step.adaptToTool(toolOf(Kind::Winch)));
    EXPECT_EQ(step.getOnFirstTest_tToolsForLoosening(), ActionOnNOKMacStep::kToolsNone);
    EXPECT_EQ(step.getOnLastTest_tToolsForLoosening(), ActionOnNOKMacStep::kToolsNone);
    EXPECT_FALSE(step.isLooseningUsed());
}

TEST(ActionOnNOKMacStep, StoredFormWithLinksToTheToolGroups)
{
    registerPackages();
    ToolGroupsAndStep pset;
    fill(pset);
    // An empty text stops the test at once, so a golden text that was not found is not taken for a
    // difference in the stored form.
    const std::string golden = goldenText("ActionOnNOKMacStep.markup.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(markupOf(pset), golden);
    ToolGroupsAndStep read;
    ASSERT_TRUE(readMarkup(golden, read));
    // Neither step had its count reset, so both still hold 1 and the comparison covers what was
    // read.
    EXPECT_TRUE(read.itsStep.isIdentical(&pset.itsStep));
    const OMList<ANOKGroup*>& groups = read.itsStep.getItsANOKGroupList()->getItsANOKGroup();
    ASSERT_EQ(groups.getCount(), 2u);
    // The second ANOK group links g3 alone, and g3 was added last, so its first link has to be the
    // last tool group of the tree just read.
    EXPECT_EQ(groups.getLast()->getItsGroupOfTools().getFirst(), read.itsGroupOfTools.getLast())
        << "the link names the reader's own tool group";
    EXPECT_EQ(read.itsStep.getUiRemainingTests(), 1u) << "not stored";
}

} // namespace actiononnokmacsteptest
