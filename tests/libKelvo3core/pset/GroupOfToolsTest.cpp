// Tool groups: equality by name and by the numbers regardless of order, the list operations, the text form of
// a tool list and the stored form.
#include "PsetTestSupport.h"

#include "pset/GroupOfTools.h"

#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace groupoftoolstest {

using namespace psettest;

namespace {

GroupOfTools groupOf(std::vector<uint32_t> tools, const char* name = "")
{
    GroupOfTools group;
    OMList<uint32_t> list;
    for (uint32_t tool : tools)
        list.add(tool);
    group.setListOfTools(list);
    group.setSName(name);
    return group;
}

std::vector<uint32_t> numbersOf(const OMList<uint32_t>& list)
{
    return std::vector<uint32_t>(list.begin(), list.end());
}

} // namespace

TEST(GroupOfTools, EqualityIgnoresOrderButNotNamesOrLength)
{
    registerPackages();
    struct Case {
        std::vector<uint32_t> a;
        const char* nameA;
        std::vector<uint32_t> b;
        const char* nameB;
        bool equal;
    };
    const Case cases[] = {
        {{1, 2, 3}, "A", {3, 1, 2}, "A", true},
        {{1, 2, 3}, "A", {3, 1, 2}, "a", false},
        {{1, 1, 2}, "", {1, 2, 2}, "", true},
        {{1, 2}, "", {1, 1, 2}, "", false},
        {{1, 2}, "", {1, 3}, "", false},
        {{}, "G", {}, "G", true},
        {{}, "", {4}, "", false},
    };
    for (const Case& c : cases) {
        const GroupOfTools a = groupOf(c.a, c.nameA), b = groupOf(c.b, c.nameB);
        SCOPED_TRACE(GroupOfTools::listOfToolsToString(a.getListOfTools()).str() + " vs "
                     + GroupOfTools::listOfToolsToString(b.getListOfTools()).str());
        EXPECT_EQ(a == b, c.equal);
        EXPECT_EQ(b == a, c.equal);
        EXPECT_EQ(a != b, !c.equal);
    }
}

TEST(GroupOfTools, ListOperationsKeepOrderAndSurviveSelfAssignment)
{
    registerPackages();
    GroupOfTools group = groupOf({5, 2, 5}, "pair");
    EXPECT_EQ(numbersOf(group.getListOfTools()), (std::vector<uint32_t>{5, 2, 5}));
    const OMList<int32_t> asInt = group.getListOfToolsAsInt();
    EXPECT_EQ(std::vector<int32_t>(asInt.begin(), asInt.end()), (std::vector<int32_t>{5, 2, 5}));
    EXPECT_TRUE(group.containsTool(2));
    EXPECT_FALSE(group.containsTool(3));
    EXPECT_FALSE(GroupOfTools().containsTool(0));

    GroupOfTools& same = group;
    group = same;
    group.setListOfTools(group.getListOfTools());
    EXPECT_EQ(numbersOf(group.getListOfTools()), (std::vector<uint32_t>{5, 2, 5}));
    EXPECT_EQ(group.getSName(), OMString("pair"));

    GroupOfTools copy(group);
    EXPECT_TRUE(copy == group);
    copy.setListOfTools(OMList<uint32_t>{7});
    EXPECT_EQ(numbersOf(group.getListOfTools()), (std::vector<uint32_t>{5, 2, 5})) << "the copy owns its list";
}

TEST(GroupOfTools, TextFormOfAToolList)
{
    EXPECT_EQ(GroupOfTools::listOfToolsToString(OMList<uint32_t>{1, 2, 3}), OMString("1,2,3,"));
    EXPECT_EQ(GroupOfTools::listOfToolsToString(OMList<uint32_t>{}), OMString(""));
    struct Case {
        const char* text;
        std::vector<uint32_t> tools;
    };
    const Case cases[] = {
        {"1,2,3,", {1, 2, 3}},
        {"1,2,3,4", {1, 2, 3}}, // nothing after the last comma is read
        {"7", {}}, // no comma at all
        {"", {}},
        {"1,,2,", {1, 2}}, // the empty piece gives nothing
        {"ab,3,", {0, 3}}, // a piece without digits gives 0
        {"  +12x,-0,", {12, 0}}, // blanks and a sign first, the number stops at the first other character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        OMList<uint32_t> tools{9, 9};
        GroupOfTools::stringToListOfTools(c.text, tools);
        EXPECT_EQ(numbersOf(tools), c.tools);
    }
}

TEST(GroupOfTools, StoredForm)
{
    registerPackages();
    const GroupOfTools group = groupOf({3, 1, 3}, "Left pair");
    const std::string golden = goldenText("GroupOfTools.markup.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(markupOf(group), golden);
    GroupOfTools read = groupOf({8});
    ASSERT_TRUE(readMarkup(golden, read));
    EXPECT_EQ(numbersOf(read.getListOfTools()), (std::vector<uint32_t>{3, 1, 3})) << "order kept";
    EXPECT_EQ(read.getSName(), OMString("Left pair"));

    // A group stored without its list reads as an empty list, without its name as the empty name.
    std::string bare = golden;
    for (const char* line : {"ListOfTools : 3,1,3,\n", "sName : Left pair\n"}) {
        const std::size_t at = bare.find(line);
        ASSERT_NE(at, std::string::npos) << line;
        bare.erase(at, std::string(line).size());
    }
    GroupOfTools partial = groupOf({4, 5}, "old");
    ASSERT_TRUE(readMarkup(bare, partial));
    EXPECT_TRUE(partial.getListOfTools().isEmpty());
    EXPECT_EQ(partial.getSName(), OMString(""));
}

} // namespace groupoftoolstest
