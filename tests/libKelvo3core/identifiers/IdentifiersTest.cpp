// Identifier masks, the identifier test, the attribute ids an identifier writes by its type and the fallbacks
// of its reading.
#include "AttributeRecorder.h"
#include "LogCapture.h"
#include "SerializationForms.h"

#include "identifiers/ExtendedIdentifier.h"
#include "identifiers/IdentifiersPackage.h"
#include "identifiers/ResultMask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const bool kRegistered = (registerIdentifiersPackage(), true);

TEST(Mask, ParsingSelectsPositionsUntilAnItemIsNoNumber)
{
    const struct {
        const char* mask;
        std::vector<uint32_t> selected; // within 1 to 180
    } cases[] = {
        {" 2 , 4 - 5 ", {2, 4, 5}}, // blanks around numbers
        {"3-3,1", {1, 3}}, // a range of one
        {"178-200", {178, 179, 180}}, // cut at 180
        {"0,181", {}}, // outside 1 to 180
        {"1,,3", {1}}, // an empty item stops
        {"2,4-,6", {2}}, // half a range stops
        {"2,-4,6", {2}},
        {"7-5,2", {2}}, // b < a skipped, parsing goes on
        {"1,2a,3", {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        Mask mask;
        mask.setSMask(c.mask);
        std::vector<uint32_t> selected;
        for (uint32_t position = 0; position <= 200; ++position) {
            if (mask.isSelected(position))
                selected.push_back(position);
        }
        EXPECT_EQ(selected, c.selected);
    }
}

TEST(Mask, FilterKeepsSelectedCharactersInTextOrderAndCopiesCarryTheSelection)
{
    const std::string longText(200, 'x');
    const struct {
        const char* mask;
        std::string text;
        std::string seen;
    } cases[] = {
        {"5,1", "ABCDEF", "AE"}, // text order, not mask order
        {"2-9", "ABC", "BC"}, // beyond the text nothing counts
        {"180-200", longText, "x"}, // position 180 is the last
        {"", "ABC", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        Mask mask;
        mask.setSMask(c.mask);
        mask.setSStringToMatch("Z");
        EXPECT_EQ(mask.filter(c.text.c_str()), OMString(c.seen.c_str()));
        Mask copy;
        copy = mask;
        EXPECT_TRUE(copy == mask);
        EXPECT_EQ(copy.filter(c.text.c_str()), OMString(c.seen.c_str()));
        // The selection read back from every form is the one its text describes.
        for (Enum_SerializationType type : serializationForms()) {
            Mask read;
            ASSERT_TRUE(roundTrip(type, mask, read)) << type;
            EXPECT_EQ(read.filter(c.text.c_str()), OMString(c.seen.c_str())) << type;
        }
    }
    ResultMask a, b;
    a.setSMask("1-2");
    b = a;
    b.setIPositionInResult(3);
    EXPECT_FALSE(a == b);
    b.setIPositionInResult(0);
    b.setSStringToMatch("Q");
    EXPECT_FALSE(a == b); // the mask part counts
}

TEST(ExtendedIdentifier, MatchingBySourceToolListAndText)
{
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
        {2, "1", true, "", "", 0, 9, 5, "X", true}, // source 2 takes 9 without the tool-list test
        {2, "ALL", true, "", "", 0, 3, 0, "X", false}, // but not 3
        {2, "ALL", true, "", "", 0, 2, 0, "X", true}, // nor refuses its own
        {9, "ALL", true, "", "", 0, 9, 77, "X", true}, // "ALL" takes every tool
        {9, "2,5", false, "", "", 3, 9, 5, "ABC", true}, // listed tool, then the text test
        {9, "2,5", false, "", "", 3, 9, 5, "ABCD", false},
        {4, "ALL", false, "", "", 0, 4, 0, "", false}, // nothing to match and no length
        {4, "ALL", false, "3-4", "CD", 0, 4, 0, "AB", false}, // too short for the mask
        {4, "ALL", false, "3-4", "CD", 6, 4, 0, "ABCDEF", true},
        {4, "ALL", false, "3-4", "CD", 6, 4, 0, "ABCDEFG", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ownSource << " " << c.source << " " << c.tool << " " << c.text);
        ExtendedIdentifier identifier;
        identifier.setESource(c.ownSource);
        identifier.setSToolList(c.toolList);
        identifier.setBAcceptAny(c.acceptAny);
        identifier.getItsMask().setSMask(c.mask);
        identifier.getItsMask().setSStringToMatch(c.toMatch);
        identifier.setUiLength(c.length);
        LogCapture log; // the tool list's reading prints its numbers
        EXPECT_EQ(identifier.matches(c.source, c.tool, c.text), c.accepted);
    }
}

TEST(ExtendedIdentifier, AttributeIdsFollowTheType)
{
    typedef std::vector<AttributeRecorder::Entry> Entries;
    const Entries ofStartCondition = {{108, "tType", 1}, {101, "bAcceptAny", 1}, {103, "eSource", 1},
                                      {104, "sName", 1}, {105, "uiLength", 1},   {107, "sToolList", 1}};
    const Entries ofOthers = {{108, "tType", 1}, {1, "bAcceptAny", 1}, {5, "eSource", 1},
                              {3, "sName", 1},   {4, "uiLength", 1},   {107, "sToolList", 1}};
    const struct {
        int32_t type;
        const Entries& written;
    } cases[] = {{1, ofOthers}, {2, ofOthers}, {3, ofStartCondition}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ExtendedIdentifier identifier(c.type);
        identifier.setESource(6);
        identifier.setSName("VIN");
        identifier.setUiLength(17);
        AttributeRecorder recorder;
        identifier.serializeAttributes(recorder);
        EXPECT_EQ(recorder.entries, c.written);
        // Read back, the type chooses the same ids: nothing is lost in the binary form, which keeps ids only.
        ExtendedIdentifier read;
        ASSERT_TRUE(roundTrip(SERIALIZATION_BINARY, identifier, read));
        EXPECT_TRUE(read == identifier);
    }
}

TEST(ExtendedIdentifier, ReadingFallsBackOnTypeAndSourceOutOfRange)
{
    const std::string typeError
        = "Reading Error param : tType set to default value : EXTENDED_IDENTIFIER_IDENTIFIER_ACTION";
    const std::string sourceError = "Reading Error param : eSource set to default value : IDENT_SOURCE_UNKNOWN";
    const struct {
        int32_t type;
        int32_t source;
        int32_t readType;
        int32_t readSource;
        bool typeLogged;
        bool sourceLogged;
    } cases[] = {
        {3, 10, 3, 10, false, false},  {1, 0, 1, 0, false, false}, // the bounds are kept
        {0, 4, 1, 4, true, false},     {4, 4, 1, 4, true, false}, // type outside 1 to 3
        {-1, 4, 1, 4, true, false},    {65539, 4, 1, 4, true, false}, // not cut to a narrower width
        {2, 11, 2, 0, false, true},    {2, -1, 2, 0, false, true}, // source outside 0 to 10
        {2, 65540, 2, 0, false, true},
    };
    SerializerFactoryScope factory;
    for (const auto& c : cases) {
        for (Enum_SerializationType form : serializationForms()) {
            SCOPED_TRACE(testing::Message() << c.type << " " << c.source << " form " << form);
            ExtendedIdentifier written;
            written.setTType(c.type);
            written.setESource(c.source);
            written.setSName("N");
            ExtendedIdentifier read;
            LogCapture log;
            ASSERT_TRUE(roundTrip(form, written, read));
            EXPECT_EQ(read.getTType(), c.readType);
            EXPECT_EQ(read.getESource(), c.readSource);
            EXPECT_EQ(read.getSName(), OMString("N")); // read under the ids of the type it fell back to
            EXPECT_EQ(log.contains(typeError), c.typeLogged);
            EXPECT_EQ(log.contains(sourceError), c.sourceLogged);
        }
    }
}

} // namespace
