/*
 * Checks the conditions that start an assembly process: by identifier, by input event, by number,
 * and the OR and AND groups that combine them. The leaf conditions refuse a trigger until
 * forceStart has been called, then an evaluate call may fulfil them, and resetStart takes them
 * back. Groups pass triggers on to their children and differ in which child may take one and when
 * the group counts as fulfilled. The first tests cover the masks and extended identifiers that the
 * identifier condition builds on, and the last ones cover copying, simplifying, the factory and
 * the stored forms.
 */
#include "AssemblyTestSupport.h"
#include "LogCapture.h"

#include "assembly/AssemblyProcess.h"
#include "assembly/StartByIdent.h"
#include "assembly/StartByInputEvent.h"
#include "assembly/StartByNumber.h"
#include "assembly/StartConditionCplxANDForced.h"
#include "assembly/StartConditionCplxANDFree.h"
#include "assembly/StartConditionCplxOR.h"
#include "assembly/StartConditionFactory.h"
#include "identifiers/ExtendedIdentifier.h"
#include "io/IIOCommandAPI.h"
#include "utilities/TextListFunctions.h"

#include <gtest/gtest.h>

#include <memory>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace startconditiontest {

using namespace assemblytest;

namespace {

// Returns a raw pointer that the caller must place: either in a group through addItsStartCondition
// or in a unique_ptr.
StartByNumber* byNumber(int32_t source, uint32_t apId)
{
    auto* condition = new StartByNumber();
    condition->setESource(source);
    condition->setUiApId(apId);
    return condition;
}

TEST(StartConditions, MaskSelectsPositions)
{
    // Positions count from 1, and the result follows the order of the text, so "3,1" on "ABC"
    // gives "AC". A reversed range such as 5-3 selects nothing, and the entries after it still
    // count. Positions 0 and 181 are skipped, but a non-numeric entry ends the list: "1,x,3" gives
    // only "A". A range past the end of the text is cut, so 4-9 on six characters gives "DEF".
    const struct {
        const char* mask;
        const char* text;
        const char* seen;
    } cases[] = {
        {"1-3", "ABCDEF", "ABC"},   {"2,4,6", "ABCDEF", "BDF"}, {"5-3,1", "ABCDEF", "A"}, {"1,x,3", "ABCDEF", "A"},
        {"0,181,2", "ABCDEF", "B"}, {"4-9", "ABCDEF", "DEF"},   {"", "ABCDEF", ""},       {"3,1", "ABC", "AC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        Mask mask;
        mask.setSMask(c.mask);
        EXPECT_EQ(mask.filter(c.text), OMString(c.seen));
    }
}

TEST(StartConditions, ExtendedIdentifierMatching)
{
    // Source and tool have to fit even when accept-any is set. Without accept-any, a length or a
    // mask must decide: length 5 takes "ABCDE", but length 0 with no mask takes nothing. Mask 1-2
    // cuts "AB" out of "ABCDE" and compares it with the text to match. If a length is given as
    // well, both must fit, so length 4 refuses the five characters.
    const struct {
        int32_t ownSource;
        const char* toolList;
        bool acceptAny;
        const char* mask;
        const char* toMatch;
        uint32_t length;
        int32_t source;
        uint32_t tool;
        const char* text;
        bool accepted;
    } cases[] = {
        {0, "ALL", true, "", "", 0, 0, 0, "X", false}, // no source never accepts
        {3, "ALL", true, "", "", 0, 3, 0, "X", true}, // accept-any
        {3, "ALL", true, "", "", 0, 4, 0, "X", false}, // another source
        {2, "ALL", true, "", "", 0, 6, 0, "X", true}, // source 2 takes 4 to 7 and 9
        {2, "ALL", true, "", "", 0, 8, 0, "X", false},
        {9, "1,4", true, "", "", 0, 9, 4, "X", true}, // tool list of source 9
        {9, "1,4", true, "", "", 0, 9, 3, "X", false},
        {3, "ALL", false, "", "", 5, 3, 0, "ABCDE", true}, // length only
        {3, "ALL", false, "", "", 0, 3, 0, "ABCDE", false},
        {3, "ALL", false, "1-2", "AB", 0, 3, 0, "ABCDE", true}, // text through the mask
        {3, "ALL", false, "1-2", "AB", 4, 3, 0, "ABCDE", false},
        {3, "ALL", false, "1-2", "AC", 0, 3, 0, "ABCDE", false},
    };
    // Whatever is printed during matching is swallowed and not checked. The exact printed text is
    // checked further down, for stringToUIntList alone.
    testing::internal::CaptureStdout();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ownSource << " " << c.source << " " << c.text);
        ExtendedIdentifier identifier(ExtendedIdentifier::kStartConditionType);
        identifier.setESource(c.ownSource);
        identifier.setSToolList(c.toolList);
        identifier.setBAcceptAny(c.acceptAny);
        identifier.getItsMask().setSMask(c.mask);
        identifier.getItsMask().setSStringToMatch(c.toMatch);
        identifier.setUiLength(c.length);
        EXPECT_EQ(identifier.matches(c.source, c.tool, c.text), c.accepted);
    }
    testing::internal::GetCapturedStdout();
    OMList<uint32_t> list;
    // The 7 is there to show that the list is replaced and not extended.
    list.add(7);
    testing::internal::CaptureStdout();
    stringToUIntList("3,x,12", list);
    // The printed lines are part of the expected behaviour. The entry "x" converts to 0 and stays
    // in the list as 0, so three entries come out of three pieces of text.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "atoi(sTemp)3\natoi(sTemp)0\natoi(sTemp)12\n");
    EXPECT_EQ(list, OMList<uint32_t>({3, 0, 12}));
}

TEST(StartConditions, IdentifierAttributeIdsFollowItsType)
{
    const struct {
        int32_t type;
        const char* expected;
    } cases[] = {{3, "tType : 3\nbAcceptAny : true\neSource : 4\nsName : N\nuiLength : 6\nsToolList : ALL\n"},
                 {1, "tType : 1\nbAcceptAny : true\neSource : 4\nsName : N\nuiLength : 6\nsToolList : ALL\n"}};
    // Both types write the same attributes in the same order, so the two expected texts differ in
    // the tType line alone.
    for (const auto& c : cases) {
        ExtendedIdentifier identifier(c.type);
        identifier.setBAcceptAny(true);
        identifier.setESource(4);
        identifier.setSName("N");
        identifier.setUiLength(6);
        EXPECT_NE(markupOf(identifier).find(c.expected), std::string::npos) << markupOf(identifier);
        for (Enum_SerializationType type : storedForms()) {
            // No type is given here, so it has to come from the stored form.
            ExtendedIdentifier read;
            ASSERT_TRUE(roundTrip(identifier, read, type));
            EXPECT_TRUE(read == identifier) << type;
        }
    }
    ExtendedIdentifier wrong(3);
    // The constructor argument 3 is overwritten by 7, which the setter accepts. The check happens
    // on reading, which falls back to 1 and logs it.
    wrong.setTType(7);
    ExtendedIdentifier read;
    LogCapture log;
    ASSERT_TRUE(readMarkup(markupOf(wrong), read));
    EXPECT_EQ(read.getTType(), 1);
    EXPECT_TRUE(
        log.contains("Reading Error param : tType set to default value : EXTENDED_IDENTIFIER_IDENTIFIER_ACTION"));
}

TEST(StartConditions, IdentifierTriggerFillsTheTightCodesOfItsProcess)
{
    AssemblyProcess process;
    // The condition is handed to the process below, and the test goes on using this pointer
    // without deleting it. It therefore stays usable only as long as the process keeps the
    // condition.
    auto* condition = new StartByIdent();
    condition->setBAddToResult(true);
    condition->setSComment("scan");
    condition->getItsExtendedIdentifier().setESource(3);
    condition->getItsExtendedIdentifier().setSName("VIN");
    // Source 3 and length 6 are what the identifier "ABCDEF" has to meet in the evaluations below.
    condition->getItsExtendedIdentifier().setUiLength(6);
    ResultMask* first = condition->newItsResultMaskList();
    first->setSMask("1-3");
    // Positions in the result count from 1 while the tight codes of the process are indexed from
    // 0, so position 1 fills code 0 and position 4 fills code 3.
    first->setIPositionInResult(1);
    ResultMask* second = condition->newItsResultMaskList();
    second->setSMask("4-6");
    second->setIPositionInResult(4);
    process.setItsStartCondition(condition);

    // The flag is written by evaluateIdentifier. It starts as true so that the refused first call
    // can be seen to clear it.
    bool firstPosition = true;
    EXPECT_FALSE(condition->evaluateIdentifier(3, "ABCDEF", 0, firstPosition, false)); // not started
    EXPECT_FALSE(firstPosition);
    EXPECT_TRUE(condition->forceStart());
    // With the last argument true the call answers whether the identifier would be taken but does
    // not fulfil the condition, so the same identifier can still be evaluated for real afterwards.
    EXPECT_TRUE(condition->evaluateIdentifier(3, "ABCDEF", 0, firstPosition, true)); // test only
    EXPECT_FALSE(condition->isFullFilled());
    // The real evaluation cuts "ABC" with mask 1-3 and "DEF" with mask 4-6 and stores them in the
    // process.
    EXPECT_TRUE(condition->evaluateIdentifier(3, "ABCDEF", 0, firstPosition, false));
    EXPECT_TRUE(firstPosition);
    EXPECT_TRUE(condition->isFullFilled());
    EXPECT_EQ(process.getItsTightCode(0)->getSCode(), OMString("ABC"));
    EXPECT_EQ(process.getItsTightCode(3)->getSCode(), OMString("DEF"));
    // The name of a tight code comes from the extended identifier, the comment from the condition.
    EXPECT_EQ(process.getItsTightCode(3)->getSName(), OMString("VIN"));
    EXPECT_EQ(process.getItsTightCode(3)->getSComment(), OMString("scan"));
    EXPECT_EQ(condition->getTightCodes().size(), 2u);
    // A reset clears both places: the list kept by the condition and the tight codes it had put
    // into the process. Leaving the second would let an old identifier stay in the next result.
    EXPECT_TRUE(condition->resetStart());
    EXPECT_TRUE(condition->getTightCodes().empty());
    EXPECT_EQ(*process.getItsTightCode(0), TightCode());

    // The older single-mask form mirrors the first result mask, and comes back as one when the list is empty.
    const std::string text = markupOf(*condition);
    EXPECT_NE(text.find("uiPositionInResult : 1\n"), std::string::npos) << text;
    StartByIdent read;
    ASSERT_TRUE(readMarkup(text, read));
    EXPECT_TRUE(read.isEqual(condition));
    StartByIdent legacy;
    legacy.setBAddToResult(true);
    legacy.getItsResultMask().setSMask("2-3");
    legacy.setUiPositionInResult(2);
    std::string legacyText = markupOf(legacy);
    // Written without a list, the mask is emptied by the mirror rule (the position stays); put the older mask
    // back by hand.
    const std::string emptyMask = "sMask : \n";
    // The search starts at the <itsResultMask> tag, so an empty sMask line belonging to a mask
    // written earlier cannot be picked by mistake.
    const std::size_t at = legacyText.find(emptyMask, legacyText.find("<itsResultMask>"));
    // The test must stop here if nothing was found, because replace throws when its position lies
    // beyond the end of the text.
    ASSERT_NE(at, std::string::npos);
    legacyText.replace(at, emptyMask.size(), "sMask : 2-3\n");
    StartByIdent readLegacy;
    ASSERT_TRUE(readMarkup(legacyText, readLegacy));
    // The old mask and its position become a single list entry with mask 2-3 and position 2.
    ASSERT_EQ(readLegacy.getItsResultMaskList().getCount(), 1u);
    EXPECT_EQ(readLegacy.getItsResultMaskList().getFirst()->getSMask(), OMString("2-3"));
    EXPECT_EQ(readLegacy.getItsResultMaskList().getFirst()->getIPositionInResult(), 2);
}

// An IO command interface that records every command; installed for the scope.
class RecordingIOCommands : public IIOCommandAPI {
public:
    // The object installs itself as the shared instance, so one recorder at a time is the rule: a
    // second one would replace the first.
    RecordingIOCommands() { IIOCommandAPI::setInstance(this); }
    // Clearing the instance keeps later code from calling into a destroyed object. The previous
    // instance is not restored.
    ~RecordingIOCommands() override { IIOCommandAPI::setInstance(nullptr); }
    int32_t setOutputEvent(int32_t& event, uint32_t unit, uint32_t spindle, int32_t state) override
    {
        // A call is stored as event, unit, spindle and state with blanks between, for example "140
        // 1 2 0". The event is passed by reference but left unchanged.
        calls.push_back(std::to_string(event) + " " + std::to_string(unit) + " " + std::to_string(spindle) + " "
                        + std::to_string(state));
        return 0;
    }
    std::vector<std::string> calls;
};

TEST(StartConditions, InputEventTriggerByScopeAndItsPulsedOutputs)
{
    // Declared first and therefore destroyed last, so the recorder is installed for as long as the
    // conditions of this test exist.
    RecordingIOCommands commands;
    const struct {
        int32_t awaited;
        uint32_t own;
        int32_t event;
        uint32_t id;
        bool fired;
    } cases[] = {
        {5, 2, 5, 2, true}, // unit scope: the id must match
        {5, 2, 5, 3, false},   {85, 2, 85, 7, true}, // controller-wide: any id
        {12, 4, 12, 4, true}, // spindle scope
        {12, 4, 12, 3, false}, {85, 2, 86, 2, false}, // another event
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        StartByInputEvent condition;
        condition.setEInputEvent(c.awaited);
        condition.setUiSpindleOrTUId(c.own);
        // Even a matching event is refused while the condition has not been started.
        EXPECT_FALSE(condition.evaluateInputEvent(c.event, c.id));
        condition.forceStart();
        EXPECT_EQ(condition.evaluateInputEvent(c.event, c.id), c.fired);
        EXPECT_EQ(condition.isFullFilled(), c.fired);
    }
    StartByInputEvent condition;
    auto* pulse = new StartByInputEvent::TriggerOutput();
    pulse->setEOutputEvent(140);
    pulse->setUiTightUnitId(1);
    pulse->setUiSpindleId(2);
    condition.addItsTriggerOutput(pulse);
    condition.forceStart();
    // Commands recorded so far are dropped, leaving those of the next trigger to be compared.
    commands.calls.clear();
    // No event was set, so this relies on 85 being the awaited event of a fresh condition. Its
    // scope is controller-wide, so id 0 is fine.
    EXPECT_TRUE(condition.evaluateInputEvent(85, 0));
    // State 0 is sent before state 1, so the output sees a change even if it was already at 1.
    // Swapping the two would leave it off.
    EXPECT_EQ(commands.calls, std::vector<std::string>({"140 1 2 0", "140 1 2 1"}));

    // A code without scope is refused with a record; the unit id follows the event's scope.
    StartByInputEvent unscoped;
    unscoped.setEInputEvent(106);
    // The condition is started, so the refusal below is due to the missing scope and not to the
    // start state.
    unscoped.forceStart();
    LogCapture log;
    EXPECT_FALSE(unscoped.evaluateInputEvent(106, 0));
    EXPECT_TRUE(log.contains("Invalid scope for input event 106")) << log.text();
    StartByInputEvent scoped;
    scoped.setEInputEvent(5);
    scoped.setTightUnitId(5);
    // Event 5 has unit scope, so the unit id is taken over. For event 19 the same call leaves 0 in
    // the field, which also serves for spindle ids.
    EXPECT_EQ(scoped.getUiSpindleOrTUId(), 5u);
    scoped.setEInputEvent(19);
    scoped.setTightUnitId(5);
    EXPECT_EQ(scoped.getUiSpindleOrTUId(), 0u);
}

TEST(StartConditions, NumberTriggerAndReadingErrors)
{
    std::unique_ptr<StartByNumber> condition(byNumber(2, 17));
    condition->forceStart();
    // The number 17 fits, but it comes from source 1 while the condition waits for source 2.
    EXPECT_FALSE(condition->evaluateNumber(1, 17));
    EXPECT_TRUE(condition->evaluateNumber(2, 17));
    std::unique_ptr<StartByNumber> zero(byNumber(2, 0));
    zero->forceStart();
    // Number 0 does not fire, although the received number equals the configured one and the
    // source fits.
    EXPECT_FALSE(zero->evaluateNumber(2, 0));

    StartByNumber wrong;
    // The setter takes 15 as it is. Reading finds it out of range, falls back to source 0 and logs
    // that.
    wrong.setESource(15);
    StartByNumber read;
    LogCapture log;
    ASSERT_TRUE(readMarkup(markupOf(wrong), read));
    EXPECT_EQ(read.getESource(), 0);
    EXPECT_TRUE(log.contains("Reading Error param : eSource set to default value : SOURCE_IO"));
}

TEST(StartConditions, OrGroupIsFulfilledByTheFirstChildThatTakesTheTrigger)
{
    StartConditionCplxOR group;
    group.addItsStartCondition(byNumber(1, 5));
    group.addItsStartCondition(byNumber(2, 5));
    group.addItsStartCondition(byNumber(3, 5));
    group.setUiApId(5);
    EXPECT_TRUE(group.forceStart());
    // Source 2 fits the second child alone, and that is enough for the whole group.
    EXPECT_TRUE(group.evaluateNumber(2, 5));
    EXPECT_TRUE(group.isFullFilled());
    // The children are copied into a vector so that they can be reached by index.
    const std::vector<StartCondition*> children(group.getItsStartCondition().begin(),
                                                group.getItsStartCondition().end());
    // The children that did not take the trigger stay in the started state 1.
    EXPECT_EQ(children[0]->getIStartState(), 1);
    EXPECT_EQ(children[2]->getIStartState(), 1);
    // The third child is still started and would fit, but a fulfilled group takes no further
    // trigger.
    EXPECT_FALSE(group.evaluateNumber(3, 5));
    EXPECT_TRUE(group.forceStart()); // already started

    // A started second child stops the starting of the children after it.
    StartConditionCplxOR partly;
    partly.addItsStartCondition(byNumber(1, 5));
    partly.addItsStartCondition(byNumber(2, 5));
    partly.addItsStartCondition(byNumber(3, 5));
    const std::vector<StartCondition*> kids(partly.getItsStartCondition().begin(), partly.getItsStartCondition().end());
    kids[1]->forceStart();
    // The group reports failure although its first child was started, so a failed start can leave
    // the group partly started. The reset below brings the three children back to 0.
    EXPECT_FALSE(partly.forceStart());
    EXPECT_EQ(kids[0]->getIStartState(), 1);
    EXPECT_EQ(kids[2]->getIStartState(), 0);
    EXPECT_TRUE(partly.resetStart());
    for (const StartCondition* kid : kids)
        EXPECT_EQ(kid->getIStartState(), 0);
}

TEST(StartConditions, AndGroupsInOrderAndInAnyOrder)
{
    StartConditionCplxANDForced forced;
    forced.addItsStartCondition(byNumber(1, 5));
    forced.addItsStartCondition(byNumber(2, 5));
    forced.setUiApId(5);
    EXPECT_TRUE(forced.forceStart());
    // Unlike the OR group, an AND group answers false when it is started a second time.
    EXPECT_FALSE(forced.forceStart());
    // Only the current child is asked. The refused trigger is not remembered, so source 2 has to
    // be sent again after source 1 has been taken.
    EXPECT_FALSE(forced.evaluateNumber(2, 5)); // B before A
    EXPECT_TRUE(forced.evaluateNumber(1, 5));
    EXPECT_FALSE(forced.isFullFilled());
    // Taking the first trigger moves the current child on to the second, which is also the last.
    EXPECT_EQ(forced.getItsCurrentChild(), forced.getItsLastChild());
    EXPECT_TRUE(forced.evaluateNumber(2, 5));
    EXPECT_TRUE(forced.isFullFilled());
    EXPECT_TRUE(forced.resetStart());
    // Without this step back to the first child, the next run would begin in the middle of the
    // sequence.
    EXPECT_EQ(forced.getItsCurrentChild(), forced.getItsFirstChild());

    StartConditionCplxANDForced empty;
    LogCapture log;
    // A group without children still reports a successful start, and the log is the place where
    // the missing child shows.
    EXPECT_TRUE(empty.forceStart());
    EXPECT_TRUE(log.contains("first child not found"));

    StartConditionCplxANDFree free;
    free.addItsStartCondition(byNumber(1, 5));
    free.addItsStartCondition(byNumber(2, 5));
    free.setUiApId(5);
    EXPECT_TRUE(free.forceStart());
    EXPECT_FALSE(free.forceStart());
    // The second child may be served first here, since the free group waits for both without an
    // order.
    EXPECT_TRUE(free.evaluateNumber(2, 5));
    EXPECT_FALSE(free.isFullFilled());
    EXPECT_TRUE(free.evaluateNumber(1, 5));
    EXPECT_TRUE(free.isFullFilled());
}

TEST(StartConditions, GroupComparisonCopyAndSimplifiedCopy)
{
    // Fills a group with number conditions that differ in their source alone. The number 0 would
    // not fire, which does not matter as they are compared and copied, not triggered.
    auto fill = [](StartConditionCplx& group, std::initializer_list<int32_t> sources) {
        for (int32_t source : sources)
            group.addItsStartCondition(byNumber(source, 0));
    };
    StartConditionCplxANDFree freeAB, freeBA;
    fill(freeAB, {1, 2});
    fill(freeBA, {2, 1});
    // The free group compares its children in any order, while the ordered group below compares
    // them position by position.
    EXPECT_TRUE(freeAB.isEqual(&freeBA));
    StartConditionCplxANDForced forcedAB, forcedBA;
    fill(forcedAB, {1, 2});
    fill(forcedBA, {2, 1});
    EXPECT_FALSE(forcedAB.isEqual(&forcedBA));
    std::unique_ptr<StartCondition> clone(forcedAB.clone());
    EXPECT_TRUE(clone->isEqual(&forcedAB));
    // Comparing with the swapped group as well shows that the clone kept the order of its
    // children.
    EXPECT_FALSE(clone->isEqual(&forcedBA));
    // The children are the same, so the class of the group makes the difference.
    EXPECT_FALSE(freeAB.isEqual(&forcedAB));

    int32_t source = 0;
    StartConditionCplxOR one;
    fill(one, {4});
    // A group with a single number condition hands out the source of that child through the
    // reference. The free group with two children answers false.
    EXPECT_TRUE(one.getStartNumberSource(source));
    EXPECT_EQ(source, 4);
    EXPECT_FALSE(freeAB.getStartNumberSource(source));

    // An OR holding an OR of (A, B) and C becomes one OR of (A, B, C).
    StartConditionCplxOR outer;
    outer.setSComment("outer");
    auto* inner = new StartConditionCplxOR();
    fill(*inner, {1, 2});
    outer.addItsStartCondition(inner);
    fill(outer, {3});
    std::unique_ptr<StartCondition> simple(outer.cloneSimplified(nullptr));
    // The class of the simplified copy can differ from that of the source, as the single-child
    // case below shows, so it has to be checked before use.
    auto* flat = dynamic_cast<StartConditionCplxOR*>(simple.get());
    ASSERT_NE(flat, nullptr);
    // Sources 1 and 2 come up from the inner group and join source 3. The comment of the outer
    // group is not carried over.
    EXPECT_EQ(flat->getNbChildren(), 3);
    EXPECT_EQ(flat->getSComment(), OMString(""));
    std::unique_ptr<StartCondition> single(one.cloneSimplified(nullptr));
    // A group with one child says no more than the child itself, so the simplified copy is that
    // child's class.
    EXPECT_EQ(single->getClassName(), OMString("StartByNumber"));

    // Removing the last child then adding one keeps the chain.
    StartConditionCplxANDForced chain;
    fill(chain, {1, 2, 3});
    chain.removeItsStartCondition(chain.getItsLastChild());
    chain.addItsStartCondition(byNumber(4, 0));
    // After 3 is removed and 4 is added, the chain is 1, 2, 4. The previous sibling of 4 and the
    // next sibling of 1 must both be 2.
    EXPECT_EQ(chain.getItsLastChild()->getItsPreviousSibling(), chain.getItsFirstChild()->getItsNextSibling());
    EXPECT_EQ(chain.getNbChildren(), 3);
}

TEST(StartConditions, FactoryByTypeAndReadingAGroup)
{
    // Codes 1 to 6 make a condition, and the neighbours 0 and 7 give a null pointer. The object
    // must report the code it was made from, or a stored type would come back as another class.
    for (int32_t code = 0; code <= 7; ++code) {
        std::unique_ptr<StartCondition> made(createStartCondition(code));
        EXPECT_EQ(made != nullptr, code >= 1 && code <= 6) << code;
        if (made != nullptr) {
            EXPECT_EQ(made->getTClassType(), code);
        }
    }
    // The group holds a leaf and a nested group with a leaf of its own, so reading has to rebuild
    // two levels and choose the right class for each child.
    StartConditionCplxOR group;
    group.addItsStartCondition(new StartByIdent());
    auto* free = new StartConditionCplxANDFree();
    free->addItsStartCondition(new StartByInputEvent());
    group.addItsStartCondition(free);
    for (Enum_SerializationType type : storedForms()) {
        StartConditionCplxOR read;
        ASSERT_TRUE(roundTrip(group, read, type));
        EXPECT_TRUE(read.isEqual(&group)) << type;
        // The children must point to the new group, not to a temporary one used while reading.
        EXPECT_EQ(read.getItsFirstChild()->getItsParent(), &read);
    }
}

} // namespace

} // namespace startconditiontest
