// The groups of tools of an action on NOK: which tools are handled together, the removal of a tool group,
// comparison by the content of the linked tool groups, and copies without links to foreign tool groups.
#include "PsetTestSupport.h"

#include "pset/ANOKGroupList.h"

#include <memory>
#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace anokgrouplisttest {

using namespace psettest;

namespace {

std::vector<uint32_t> numbersOf(const OMList<uint32_t>& list)
{
    return std::vector<uint32_t>(list.begin(), list.end());
}

// Tool groups owned by the test, as a PSet owns them.
struct ToolGroups {
    std::vector<std::unique_ptr<GroupOfTools>> owned;
    GroupOfTools* add(std::vector<uint32_t> tools, const char* name = "")
    {
        owned.push_back(std::make_unique<GroupOfTools>());
        OMList<uint32_t> list;
        for (uint32_t tool : tools)
            list.add(tool);
        owned.back()->setListOfTools(list);
        owned.back()->setSName(name);
        return owned.back().get();
    }
};

// ANOK groups {(1, 2), (5)} and {(5, 6)}.
struct Fixture {
    ToolGroups groups;
    GroupOfTools* g12 = groups.add({1, 2});
    GroupOfTools* g5 = groups.add({5});
    GroupOfTools* g56 = groups.add({5, 6});
    ANOKGroupList list;
    Fixture()
    {
        ANOKGroup* first = list.newItsANOKGroup();
        first->addItsGroupOfTools(g12);
        first->addItsGroupOfTools(g5);
        list.newItsANOKGroup()->addItsGroupOfTools(g56);
    }
};

} // namespace

TEST(ANOKGroupList, ToolsHandledTogether)
{
    registerPackages();
    Fixture f;
    struct Case {
        uint32_t tool;
        std::vector<uint32_t> grouped;
    };
    const Case cases[] = {{5, {1, 2, 5, 6}}, {1, {1, 2, 5}}, {6, {5, 6}}, {3, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        EXPECT_EQ(numbersOf(f.list.getToolsGroupedWith(c.tool)), c.grouped);
        EXPECT_EQ(f.list.isToolInAnyGroup(c.tool), !c.grouped.empty());
    }
    EXPECT_EQ(numbersOf(f.list.getItsANOKGroup().getFirst()->getListOfTools()), (std::vector<uint32_t>{1, 2, 5}));

    // A tool group about to be deleted is unlinked from every ANOK group, and only it.
    f.list.removeGroupOfTools(f.g5);
    EXPECT_EQ(numbersOf(f.list.getToolsGroupedWith(5)), (std::vector<uint32_t>{5, 6}));
    EXPECT_EQ(numbersOf(f.list.getToolsGroupedWith(1)), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(f.list.getItsANOKGroup().getFirst()->getItsGroupOfTools().getCount(), 1u);
}

TEST(ANOKGroupList, EqualityByContentInAnyOrder)
{
    registerPackages();
    Fixture f;
    // Another PSet's tool groups, equal in content, linked in another order and in ANOK groups of another order.
    ToolGroups other;
    ANOKGroupList same;
    same.newItsANOKGroup()->addItsGroupOfTools(other.add({6, 5}));
    ANOKGroup* second = same.newItsANOKGroup();
    second->addItsGroupOfTools(other.add({5}));
    second->addItsGroupOfTools(other.add({2, 1}));
    EXPECT_TRUE(f.list == same);
    EXPECT_TRUE(same == f.list);

    struct Case {
        const char* what;
        std::vector<std::vector<uint32_t>> second; // the tool groups of the second ANOK group
        const char* name;
        bool equal;
    };
    const Case cases[] = {
        {"equal", {{1, 2}, {5}}, "", true},
        {"a tool group of another name", {{1, 2}, {5}}, "x", false},
        {"a tool group with other tools", {{1, 3}, {5}}, "", false},
        {"a tool group missing", {{1, 2}}, "", false},
        {"a tool group more", {{1, 2}, {5}, {7}}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ToolGroups groups;
        ANOKGroupList list;
        list.newItsANOKGroup()->addItsGroupOfTools(groups.add({5, 6}));
        ANOKGroup* group = list.newItsANOKGroup();
        for (const auto& tools : c.second)
            group->addItsGroupOfTools(groups.add(tools, tools == c.second.front() ? c.name : ""));
        EXPECT_EQ(list == f.list, c.equal);
        EXPECT_EQ(f.list != list, !c.equal);
    }
    ANOKGroupList fewer;
    fewer.newItsANOKGroup()->addItsGroupOfTools(other.add({5, 6}));
    EXPECT_FALSE(fewer == f.list);
}

TEST(ANOKGroupList, CopiesKeepTheGroupsButNoForeignLinks)
{
    registerPackages();
    Fixture f;
    const ANOKGroupList copy(f.list);
    ASSERT_EQ(copy.getItsANOKGroup().getCount(), 2u);
    for (const ANOKGroup* group : copy.getItsANOKGroup()) {
        EXPECT_TRUE(group->getItsGroupOfTools().isEmpty());
        EXPECT_FALSE(f.list.getItsANOKGroup().find(const_cast<ANOKGroup*>(group))) << "groups are new objects";
    }
    ANOKGroup single(*f.list.getItsANOKGroup().getFirst());
    EXPECT_TRUE(single.getItsGroupOfTools().isEmpty());

    // Assignment replaces the groups; the tool groups themselves are never deleted through a link.
    ANOKGroupList target;
    target.newItsANOKGroup()->addItsGroupOfTools(f.g12);
    target.newItsANOKGroup();
    target.newItsANOKGroup();
    target = f.list;
    EXPECT_EQ(target.getItsANOKGroup().getCount(), 2u);
    target.deleteItsANOKGroup(target.getItsANOKGroup().getFirst());
    target.deleteItsANOKGroup(nullptr);
    target.deleteItsANOKGroup(f.list.getItsANOKGroup().getFirst()); // not its own: nothing
    EXPECT_EQ(target.getItsANOKGroup().getCount(), 1u);
    target.deleteAllANOKGroup();
    EXPECT_TRUE(target.getItsANOKGroup().isEmpty());
    EXPECT_EQ(numbersOf(f.g12->getListOfTools()), (std::vector<uint32_t>{1, 2}));
}

} // namespace anokgrouplisttest
