/*
 * Checks the two operation steps that carry data without tightening: AOIdentifier and
 * AOUserMessage. The tests go from the defaults of a fresh object to the range check on reading,
 * then to comparison, and last to a round trip through the stored forms. The two classes compare
 * differently: the tight unit id counts for an identifier but not for a message.
 */
#include "AssemblyTestSupport.h"
#include "LogCapture.h"

#include "assembly/AOIdentifier.h"
#include "assembly/AOUserMessage.h"

#include <gtest/gtest.h>

using namespace assemblytest;

namespace {

TEST(SimpleOperations, IdentifierAndMessageDefaults)
{
    AOIdentifier identifier;
    EXPECT_EQ(identifier.getTClassType(), 4);
    // The empty identifier leaves nothing between the colon and the blank, and source 0 is the
    // default.
    EXPECT_EQ(identifier.toString(), OMString("[Id: ; Src:0]"));
    identifier.setSIdent("ABC");
    identifier.setESource(7);
    EXPECT_EQ(identifier.toString(), OMString("[Id:ABC ; Src:7]"));
    // The step has no Pset and no bolts, yet it answers the queries shared by the operations with
    // neutral values: no usage, no operation for an execution order, and a batch of 0.
    EXPECT_EQ(identifier.countPsetUsage(0), 0);
    EXPECT_EQ(identifier.getOperationByExeOrder(0), nullptr);
    EXPECT_EQ(identifier.getBatchMode(), 2);
    EXPECT_EQ(identifier.getBatchCounter(), 0);
    EXPECT_EQ(identifier.getBatchSize(), 0);

    AOUserMessage message;
    EXPECT_EQ(message.getTClassType(), 5);
    // The message step has no text form of its own, so the text of the base class appears.
    EXPECT_EQ(message.toString(), OMString("[abstract AssemblyOperation]"));
    EXPECT_EQ(message.computeOverAllStatus(), 2);
}

TEST(SimpleOperations, IdentifierSourceIsCheckedWhenRead)
{
    const struct {
        int32_t written;
        int32_t read;
        bool logged;
    } cases[] = {{10, 10, false}, {11, 0, true}, {-1, 0, true}, {3, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        AOIdentifier source;
        source.setESource(c.written);
        AOIdentifier read;
        // Starting from 5 shows that reading overwrites the value: had the attribute been skipped,
        // 5 would remain instead of 3, 10 or 0.
        read.setESource(5);
        LogCapture log;
        ASSERT_TRUE(readMarkup(markupOf(source), read));
        EXPECT_EQ(read.getESource(), c.read);
        EXPECT_EQ(log.contains("Reading Error param : eSource set to default value : IDENT_SOURCE_UNKNOWN"), c.logged)
            << log.text();
    }
}

TEST(SimpleOperations, ComparisonsSeeEveryStoredValueAndTheClass)
{
    AOIdentifier identifier;
    identifier.setSIdent("A");
    // Working on a copy keeps the other attributes equal, so the mask alone decides the result.
    AOIdentifier maskDiffers(identifier);
    maskDiffers.setSIdentMask("1-2");
    EXPECT_FALSE(maskDiffers.isEqual(&identifier));
    AOIdentifier unitDiffers(identifier);
    unitDiffers.setITightUnitId(2);
    EXPECT_FALSE(unitDiffers.isEqual(&identifier));
    EXPECT_TRUE(AOIdentifier(identifier).isEqual(&identifier));

    // A message step compares as any operation: its unit and controller ids are left out, the rest counts.
    AOUserMessage message;
    AOUserMessage otherIds;
    otherIds.setITightUnitId(2);
    otherIds.setIControllerId(3);
    EXPECT_TRUE(otherIds.isEqual(&message));
    EXPECT_TRUE(message.isEqual(&otherIds));
    EXPECT_TRUE(otherIds == message);
    // This copy also has the ids 2 and 3, which were just shown not to count, so the inequality
    // below comes from the comment text.
    AOUserMessage otherComment(otherIds);
    otherComment.setSComment("c");
    EXPECT_FALSE(otherComment.isEqual(&message));
    EXPECT_TRUE(otherComment != message);
    // Equal base attributes, another class.
    AOIdentifier plain;
    EXPECT_FALSE(message.isEqual(&plain));
    EXPECT_FALSE(plain.isEqual(&message));
}

TEST(SimpleOperations, DataStepsWriteTheirGuidAndRoundTrip)
{
    AOIdentifier identifier;
    identifier.setSIdent("VIN");
    identifier.setSName("n");
    // A generated GUID gives the stored forms a real value to carry instead of a null one.
    identifier.getItsUniqueIdentifier()->generate();
    AOUserMessage message;
    message.setIControllerId(3);
    message.getItsUniqueIdentifier()->generate();
    for (Enum_SerializationType type : storedForms()) {
        SCOPED_TRACE(type);
        AOIdentifier readIdentifier;
        ASSERT_TRUE(roundTrip(identifier, readIdentifier, type));
        EXPECT_TRUE(readIdentifier.isEqual(&identifier));
        AOUserMessage readMessage;
        ASSERT_TRUE(roundTrip(message, readMessage, type));
        EXPECT_TRUE(readMessage.isEqual(&message));
    }
}

} // namespace
