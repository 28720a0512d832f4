/*
 * Checks how an assembly process holds its parts together: its operation tree, start condition,
 * post condition, tight codes and GUID. Most tests take the sample from fullProcess(), send it
 * through a copy or a stored form and compare the result with the source, so they depend on the
 * shape and order of that sample. Others fill a process the way a reader does, through
 * unserializeGetCompositionPointer(), and follow which object ends up owned by whom. Number and
 * tight codes have to be in the process before the tree is handed over, or be spread by
 * setItsTightCode() or by reading.
 */
#include "AssemblyProcessSample.h"
#include "AssemblyTestSupport.h"
#include "LogCapture.h"

#include "assembly/AOCplxParallel.h"
#include "assembly/AOCplxSequential.h"
#include "assembly/AOTightening.h"
#include "assembly/AssemblyProcess.h"
#include "assembly/PostConditionCplxSequential.h"
#include "assembly/PostConditionFactory.h"
#include "assembly/PostConditionLockTool.h"
#include "assembly/PostConditionRepeat.h"
#include "assembly/PostConditionResetOutput.h"
#include "assembly/PostConditionSetOutput.h"
#include "assembly/StartByNumber.h"
#include "assembly/StartConditionFactory.h"

#include <gtest/gtest.h>

#include <memory>

using namespace assemblytest;
using namespace assemblysample;

namespace {

TEST(AssemblyProcess, DefaultProcessesGetTheirOwnGuid)
{
    AssemblyProcess a, b;
    EXPECT_FALSE(a.getItsUniqueIdentifier()->isNull());
    EXPECT_FALSE(*a.getItsUniqueIdentifier() == *b.getItsUniqueIdentifier());
    EXPECT_FALSE(a == b);
    // Two empty processes differ in their GUID alone, so the comparison that leaves identity out
    // finds them equal.
    EXPECT_TRUE(a.equalsIgnoringIdentity(b));
    EXPECT_EQ(a.getItsAssemblyOperation(), nullptr);
    EXPECT_TRUE(a.isConsistent());
    EXPECT_FALSE(a.inputStateChanged(1, 2, 3, 4));
    EXPECT_TRUE(a.getSocketsCollections().empty());
    // Tight codes have the indexes 0 to 9. Index 10 is the first one refused, with null when
    // reading and false when setting.
    EXPECT_EQ(a.getItsTightCode(10), nullptr);
    EXPECT_FALSE(a.setItsTightCode(10, TightCode()));
}

TEST(AssemblyProcess, TextFormPrintsTheNumberSigned)
{
    AssemblyProcess process;
    process.setSName("P1");
    // Above the signed 32-bit range on purpose: 3000000000 - 4294967296 = -1294967296, the number
    // the text form shows.
    process.setUiId(3000000000u);
    EXPECT_EQ(process.toString(), OMString("AP: \r\n- uiId: -1294967296\r\n- sName: P1\r\n"));
}

TEST(AssemblyProcess, TheTreeLearnsNumberAndTightCodes)
{
    AssemblyProcess process;
    // Number and first code are set ahead of the tree, which receives them in
    // setItsAssemblyOperation(). The code "late" below takes the other way, through
    // setItsTightCode(), which passes it on to a tree already in place.
    process.setUiId(12);
    *process.getItsTightCode(1) = tightCode(2, "early");
    auto* root = new AOCplxParallel();
    root->addChild(tightening(1, 1));
    process.setItsAssemblyOperation(root);
    AssemblyOperation* leaf = root->getChildren().getFirst();
    EXPECT_EQ(leaf->getUiApId(), 12u);
    EXPECT_EQ(leaf->getItsTightCode(1)->getSCode(), OMString("early"));
    EXPECT_TRUE(process.setItsTightCode(9, tightCode(10, "late")));
    EXPECT_EQ(leaf->getItsTightCode(9)->getSCode(), OMString("late"));
    process.resetTightCodes();
    EXPECT_EQ(*leaf->getItsTightCode(9), TightCode());
    // setUiId alone does not reach the tree.
    process.setUiId(13);
    EXPECT_EQ(leaf->getUiApId(), 12u);
}

TEST(AssemblyProcess, ReadingNumbersTheTreeAndSpreadsNumberAndTightCodes)
{
    const std::unique_ptr<AssemblyProcess> source = fullProcess();
    AssemblyProcess read;
    ASSERT_TRUE(readMarkup(markupOf(*source), read));
    AssemblyOperation* root = read.getItsAssemblyOperation();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getOperationId(), 0);
    EXPECT_EQ(root->getUiApId(), 17u);
    // Simple operations 1..n in depth-first order.
    for (int32_t id = 1; id <= 5; ++id) {
        AssemblyOperation* operation = root->getOperationById(id);
        ASSERT_NE(operation, nullptr) << id;
        if (id <= 3) {
            // The first three ids belong to the tightenings of the sample, with psets 3, 4 and 5,
            // so id 1 has pset 3. The cast is unchecked and is valid for these ids alone.
            EXPECT_EQ(static_cast<AOTightening*>(operation)->getIPsetId(), id + 2);
        }
        EXPECT_EQ(operation->getUiApId(), 17u);
        EXPECT_EQ(operation->getItsTightCode(3)->getSCode(), OMString("SEAT"));
    }
    // The back link has to point to the process that was read into, not to the source.
    EXPECT_EQ(read.getItsStartCondition()->getItsAssemblyProcess(), &read);
    EXPECT_EQ(read.getItsStartCondition()->getUiApId(), 17u);
    EXPECT_EQ(root->getOperationById(4)->getClassName(), OMString("AOIdentifier"));
    EXPECT_EQ(root->getOperationById(5)->getClassName(), OMString("AOUserMessage"));
    EXPECT_EQ(root->getOperationById(8)->getClassName(), OMString("AOSenseInput"));
    // Three tightenings, identifier, message, set output, reset output and sense input; the two
    // groups are not simple operations.
    EXPECT_EQ(root->getNbSimpleOperations(), 8);
    EXPECT_EQ(root->getOperationCount(), 9);
}

TEST(AssemblyProcess, CompositionsAreCreatedByTheFirstNameTheClassNameContains)
{
    // The name has to be contained, not equal: "xAOTighteningx" still creates an AOTightening,
    // whereas "AOUnknown" and the bare "Start" contain no known name. The composition is matched
    // too, so a known class under "itsOther" is refused.
    const struct {
        const char* composition;
        const char* className;
        const char* created; // null: refused
    } cases[] = {
        {"itsAssemblyOperation", "xAOTighteningx", "AOTightening"},
        {"itsAssemblyOperation", "AOCplxSequentialV2", "AOCplxSequential"},
        {"itsAssemblyOperation", "AOCplxParallel", "AOCplxParallel"},
        {"itsAssemblyOperation", "AOUnknown", nullptr},
        {"itsAssemblyOperation", "AOIdentifierX", "AOIdentifier"},
        {"itsAssemblyOperation", "AOUserMessage", "AOUserMessage"},
        {"itsAssemblyOperation", "AOSetOutput", "AOSetOutput"},
        {"itsAssemblyOperation", "AOResetOutputs", "AOResetOutput"},
        {"itsAssemblyOperation", "AOSenseInput", "AOSenseInput"},
        {"itsPostCondition", "MyPostConditionRepeat", "PostConditionRepeat"},
        {"itsPostCondition", "PostConditionSetOutput", "PostConditionSetOutput"},
        {"itsPostCondition", "PostConditionResetOutput", "PostConditionResetOutput"},
        {"itsPostCondition", "PostConditionLockToolX", "PostConditionLockTool"},
        {"itsPostCondition", "PostConditionCplxSequential", "PostConditionCplxSequential"},
        {"itsStartCondition", "StartByNumber2", "StartByNumber"},
        {"itsStartCondition", "Start", nullptr},
        {"itsTightCode", "TightCode", "TightCode"},
        {"itsUniqueIdentifier", "UniqueIdentifier", "UniqueIdentifier"},
        {"itsOther", "AOTightening", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.composition) + " " + c.className);
        AssemblyProcess process;
        // Starts as true so that the check below proves the call itself sets it to false, for
        // refused names as well.
        bool toBeFilled = true;
        Serializable* made = process.unserializeGetCompositionPointer(c.composition, c.className, 0, toBeFilled);
        EXPECT_FALSE(toBeFilled);
        if (c.created == nullptr) {
            EXPECT_EQ(made, nullptr);
            continue;
        }
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->getClassName(), OMString(c.created));
    }
    AssemblyProcess process;
    bool toBeFilled = false;
    // For tight codes nothing new is created: the caller gets the process's own entry at that
    // index and fills it in place.
    EXPECT_EQ(process.unserializeGetCompositionPointer("itsTightCode", "TightCode", 9, toBeFilled),
              process.getItsTightCode(9));
    EXPECT_EQ(process.unserializeGetCompositionPointer("itsTightCode", "TightCode", 10, toBeFilled), nullptr);
}

TEST(AssemblyProcess, ASecondStartConditionReplacesTheFirstWhichLosesItsLink)
{
    AssemblyProcess process;
    bool toBeFilled = false;
    Serializable* first = process.unserializeGetCompositionPointer("itsStartCondition", "StartByNumber", 0, toBeFilled);
    Serializable* second = process.unserializeGetCompositionPointer("itsStartCondition", "StartByNumber", 0,
                                                                    toBeFilled);
    // Compares the addresses alone. The first condition is gone once the second has replaced it,
    // so it must not be read through this pointer.
    ASSERT_NE(first, second);
    EXPECT_EQ(process.getItsStartCondition(), second);
    // Stored data holding two of each composition keeps the second of each; nothing is lost (the replaced
    // start and post conditions are deleted, a replaced root lives until the process is cleared).
    for (const char* composition : {"itsAssemblyOperation", "itsPostCondition"}) {
        // Wrapped in std::string because comparing two char pointers would compare addresses, not
        // texts.
        const char* className = std::string(composition) == "itsPostCondition" ? "PostConditionRepeat" : "AOTightening";
        Serializable* one = process.unserializeGetCompositionPointer(composition, className, 0, toBeFilled);
        Serializable* two = process.unserializeGetCompositionPointer(composition, className, 0, toBeFilled);
        EXPECT_NE(one, two);
    }
    EXPECT_EQ(process.getItsAssemblyOperation()->getClassName(), OMString("AOTightening"));

    // A condition moved to another process is no longer the first one's.
    AssemblyProcess other;
    // Handing the condition over also takes it away from its former process. If both kept it, both
    // would delete it.
    other.setItsStartCondition(process.getItsStartCondition());
    EXPECT_EQ(process.getItsStartCondition(), nullptr);
    EXPECT_EQ(other.getItsStartCondition()->getItsAssemblyProcess(), &other);
}

TEST(AssemblyProcess, CopyCarriesEverythingAndComparisonIgnoresTheDate)
{
    const std::unique_ptr<AssemblyProcess> source = fullProcess();
    AssemblyProcess copy(*source);
    EXPECT_TRUE(copy == *source);
    // The copy has a tree of its own; a shared one would let a change to the copy reach the
    // source.
    EXPECT_NE(copy.getItsAssemblyOperation(), source->getItsAssemblyOperation());
    // The date travels with the copy (it was dropped before) but takes no part in the comparison.
    EXPECT_EQ(copy.getUiDateTime(), 1700000000);
    AssemblyProcess assigned;
    assigned = *source;
    EXPECT_EQ(assigned.getUiDateTime(), 1700000000);
    assigned.setUiDateTime(5);
    EXPECT_TRUE(assigned == *source);

    // Each change alone makes them differ.
    const std::vector<std::function<void(AssemblyProcess&)>> changes = {
        [](AssemblyProcess& p) { p.setSName("other"); },
        [](AssemblyProcess& p) { p.setItsTightCode(5, tightCode(6, "x")); },
        [](AssemblyProcess& p) { p.getItsUniqueIdentifier()->generate(); },
        [](AssemblyProcess& p) { p.getItsStartCondition()->setSComment("x"); },
        [](AssemblyProcess& p) {
            // Follows the sample's shape with unchecked casts: the OR group, its first group, the
            // scan in it, and the scan's next sibling, the number condition. Its source goes from
            // 2 to 3, which shows that the comparison reaches down into nested groups.
            auto* group = static_cast<StartConditionCplx*>(p.getItsStartCondition());
            static_cast<StartByNumber*>(group->getItsFirstChild()->getItsFirstChild()->getItsNextSibling())
                ->setESource(3);
        },
        [](AssemblyProcess& p) { p.getItsPostCondition()->setSComment("x"); },
        [](AssemblyProcess& p) {
            static_cast<AOCplxSequential*>(p.getItsAssemblyOperation())->getChildren().getLast()->setSComment("x");
        },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        // A fresh copy for each change, so that a difference can come from that one change alone.
        AssemblyProcess changed(*source);
        changes[i](changed);
        EXPECT_FALSE(changed == *source);
    }
}

TEST(AssemblyProcess, ReadingWithoutAGuidGivesANewOne)
{
    AssemblyProcess source;
    source.setUiId(3);
    std::string text = markupOf(source);
    const std::size_t from = text.find("<itsUniqueIdentifier>");
    const std::string end = "</itsUniqueIdentifier>\n";
    // Has to stop the test: with npos as its start, erase() would throw std::out_of_range.
    ASSERT_NE(from, std::string::npos);
    // Cuts from the opening tag through the line break after the closing tag; the second argument
    // is a length, hence the subtraction of the start.
    text.erase(from, text.find(end) + end.size() - from);
    AssemblyProcess read;
    // A known GUID from before the reading, to show that it is replaced when the text has none.
    // The process must end up with neither this one, nor the source's, nor a null one.
    read.setItsUniqueIdentifier(guid(3));
    read.setUiDateTime(77);
    ASSERT_TRUE(readMarkup(text, read));
    EXPECT_FALSE(read.getItsUniqueIdentifier()->isNull());
    EXPECT_FALSE(*read.getItsUniqueIdentifier() == guid(3));
    EXPECT_FALSE(*read.getItsUniqueIdentifier() == *source.getItsUniqueIdentifier());
    EXPECT_EQ(read.getUiId(), 3u);
}

TEST(AssemblyProcess, WholeProcessMatchesItsGoldenMarkupAndRoundTrips)
{
    const std::unique_ptr<AssemblyProcess> source = fullProcess();
    // A change to fullProcess() that shows in the markup needs the stored text changed as well.
    // The comparison works because GUID and date of the sample are fixed.
    EXPECT_EQ(markupOf(*source), readGolden("AssemblyProcess.markup.txt"));
    for (Enum_SerializationType type : storedForms()) {
        SCOPED_TRACE(type);
        AssemblyProcess read;
        LogCapture log;
        ASSERT_TRUE(roundTrip(*source, read, type));
        EXPECT_TRUE(read == *source);
        // An empty log shows that the reader had nothing to report in that form, which an equal
        // result alone would not tell.
        EXPECT_EQ(log.text(), "");
    }
}

TEST(AssemblyProcess, FactoriesByType)
{
    for (int32_t code = 0; code <= 7; ++code) {
        SCOPED_TRACE(code);
        std::unique_ptr<PostCondition> post(createPostCondition(code));
        // Codes 1 to 5 each have a post condition; 0, 6 and 7 run past both ends of that range and
        // give null.
        EXPECT_EQ(post != nullptr, code >= 1 && code <= 5);
        if (post != nullptr) {
            EXPECT_EQ(post->getTClassType(), code);
        }
    }
    std::unique_ptr<StartCondition> start(createStartCondition(6));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->getTClassType(), 6);
    // Start conditions end one code later than post conditions: 6 still creates one, 7 gives null.
    EXPECT_EQ(createStartCondition(7), nullptr);
    EXPECT_EQ(createStartCondition(0), nullptr);
}

} // namespace
