#include "SysconfigTestSupport.h"

#include "sysconfig/SynchronousWorkgroupConfigByTU.h"
#include "sysconfig/SynchronousWorkgroupConfiguration.h"
#include "sysconfig/WorkgroupConfiguration.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace sysconfigtest;

namespace {

SynchronousWorkgroupConfigByTU entry(uint32_t tu, uint32_t tools)
{
    SynchronousWorkgroupConfigByTU e;
    e.setUiTU(tu);
    e.setUiNbToolForPrimary(tools);
    return e;
}

// (key, uiTU, tools) of every entry in iteration order.
std::vector<std::vector<uint32_t>> entriesOf(const SynchronousWorkgroupConfiguration& config)
{
    std::vector<std::vector<uint32_t>> entries;
    for (const auto& item : config.getItsSynchronousWorkgroupConfigByTU())
        entries.push_back({item.first, item.second->getUiTU(), item.second->getUiNbToolForPrimary()});
    return entries;
}

// A synchronous workgroup entry of the markup text, as the controller writes it.
std::string entryText(int ident, uint32_t tu, uint32_t tools)
{
    return "__Ident : " + std::to_string(ident) + "\n<SynchronousWorkgroupConfigByTU>\nuiNbToolForPrimary : "
           + std::to_string(tools) + "\nuiTU : " + std::to_string(tu) + "\n</SynchronousWorkgroupConfigByTU>\n";
}

std::string configurationText(const std::string& entries)
{
    return "<DefaultName>\n__Ident : 0\n<WorkgroupConfiguration>\n<itsSynchronousWorkgroupConfiguration>\n"
           "__Ident : 1\n<SynchronousWorkgroupConfiguration>\niToolID : 4\ntRole : 1\n"
           "bDisableSecondaryVersionMismatch : true\n<itsSynchronousWorkgroupConfigByTU>\n"
           + entries
           + "</itsSynchronousWorkgroupConfigByTU>\n</SynchronousWorkgroupConfiguration>\n"
             "</itsSynchronousWorkgroupConfiguration>\n</WorkgroupConfiguration>\n</DefaultName>\n";
}

} // namespace

TEST(WorkgroupConfiguration, NewAndResetValuesAndTheGoldenMarkup)
{
    WorkgroupConfiguration fresh;
    const SynchronousWorkgroupConfiguration* sync = fresh.getItsSynchronousWorkgroupConfiguration();
    EXPECT_EQ(sync->getIToolID(), -1);
    EXPECT_EQ(sync->getTRole(), 0);
    EXPECT_FALSE(sync->getBDisableSecondaryVersionMismatch());
    EXPECT_TRUE(entriesOf(*sync).empty());
    EXPECT_EQ(markupOf(fresh), readGolden("WorkgroupConfiguration.empty.txt"));

    // A new entry counts 3 tools for the primary, a reset one 0.
    SynchronousWorkgroupConfigByTU tu;
    EXPECT_EQ(tu.getUiNbToolForPrimary(), 3u);
    tu.resetToDefault();
    EXPECT_EQ(tu.getUiNbToolForPrimary(), 0u);

    // Entries added under 3, 1, 2 and the largest key are written in unsigned key order.
    WorkgroupConfiguration config;
    SynchronousWorkgroupConfiguration& s = *config.getItsSynchronousWorkgroupConfiguration();
    s.setIToolID(4);
    s.setTRole(1);
    s.setBDisableSecondaryVersionMismatch(true);
    for (const auto& e : {entry(3, 1), entry(1, 2), entry(2, 5), entry(4294967295u, 0)})
        s.addItsSynchronousWorkgroupConfigByTU(e.getUiTU(), e);
    EXPECT_EQ(entriesOf(s),
              (std::vector<std::vector<uint32_t>>{{1, 1, 2}, {2, 2, 5}, {3, 3, 1}, {4294967295u, 4294967295u, 0}}));
    const std::string text = markupOf(config);
    EXPECT_EQ(text, readGolden("WorkgroupConfiguration.markup.txt"));

    WorkgroupConfiguration read;
    ASSERT_TRUE(readMarkup(text, read));
    EXPECT_TRUE(read == config);
}

TEST(WorkgroupConfiguration, ReadingMergesByUnitNumberAndTheLastDuplicateWins)
{
    struct Case {
        const char* label;
        std::vector<std::pair<uint32_t, uint32_t>> held; // (uiTU, tools) before reading
        std::string entries;
        std::vector<std::vector<uint32_t>> expected;
    };
    const std::vector<Case> cases = {
        {"duplicates", {}, entryText(2, 2, 5) + entryText(3, 2, 7), {{2, 2, 7}}},
        {"merged with what is held",
         {{9, 1}, {1, 8}},
         entryText(2, 1, 4) + entryText(3, 2, 6),
         {{1, 1, 4}, {2, 2, 6}, {9, 9, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        WorkgroupConfiguration config;
        SynchronousWorkgroupConfiguration& s = *config.getItsSynchronousWorkgroupConfiguration();
        s.setTRole(2);
        for (const auto& held : c.held)
            s.addItsSynchronousWorkgroupConfigByTU(held.first, entry(held.first, held.second));
        ASSERT_TRUE(readMarkup(configurationText(c.entries), config));
        EXPECT_EQ(entriesOf(s), c.expected);
        EXPECT_EQ(s.getTRole(), 1);
        EXPECT_EQ(s.getIToolID(), 4);
    }
}

TEST(WorkgroupConfiguration, AddFindRemoveAndCollectKeepOwnershipApart)
{
    SynchronousWorkgroupConfiguration s;
    SynchronousWorkgroupConfigByTU mine = entry(5, 2);
    s.addItsSynchronousWorkgroupConfigByTU(5, mine);
    SynchronousWorkgroupConfigByTU* held = s.findItsSynchronousWorkgroupConfigByTU(5);
    ASSERT_NE(held, nullptr);
    EXPECT_NE(held, &mine); // a copy is stored
    // Adding the held entry itself under its own key keeps its values.
    s.addItsSynchronousWorkgroupConfigByTU(5, *held);
    ASSERT_NE(s.findItsSynchronousWorkgroupConfigByTU(5), nullptr);
    EXPECT_EQ(s.findItsSynchronousWorkgroupConfigByTU(5)->getUiNbToolForPrimary(), 2u);
    // A caller's key is kept even when it is not the entry's number.
    s.addItsSynchronousWorkgroupConfigByTU(7, entry(8, 1));
    EXPECT_EQ(entriesOf(s), (std::vector<std::vector<uint32_t>>{{5, 5, 2}, {7, 8, 1}}));

    EXPECT_EQ(s.findItsSynchronousWorkgroupConfigByTU(4), nullptr);
    s.removeItsSynchronousWorkgroupConfigByTU(4u);
    SynchronousWorkgroupConfigByTU stranger;
    s.removeItsSynchronousWorkgroupConfigByTU(&stranger);
    EXPECT_EQ(entriesOf(s).size(), 2u);

    // Collected under each entry's own number, the configuration's own objects; a key already there stays.
    SynchronousWorkgroupConfigByTU other;
    OMMap<uint32_t, SynchronousWorkgroupConfigByTU*> collected;
    collected.add(5, &other);
    s.collectItsSynchronousWorkgroupConfigByTU(collected);
    ASSERT_EQ(collected.getCount(), 2u);
    SynchronousWorkgroupConfigByTU* found = nullptr;
    ASSERT_TRUE(collected.lookUp(8, found));
    EXPECT_EQ(found, s.findItsSynchronousWorkgroupConfigByTU(7));
    ASSERT_TRUE(collected.lookUp(5, found));
    EXPECT_EQ(found, &other);

    // Removed entries pass to the caller, by key or by identity.
    SynchronousWorkgroupConfigByTU* byKey = s.findItsSynchronousWorkgroupConfigByTU(5);
    s.removeItsSynchronousWorkgroupConfigByTU(5u);
    SynchronousWorkgroupConfigByTU* byIdentity = s.findItsSynchronousWorkgroupConfigByTU(7);
    s.removeItsSynchronousWorkgroupConfigByTU(byIdentity);
    EXPECT_TRUE(entriesOf(s).empty());
    EXPECT_EQ(byKey->getUiTU(), 5u);
    EXPECT_EQ(byIdentity->getUiTU(), 8u);
    delete byKey;
    delete byIdentity;
}

TEST(WorkgroupConfiguration, EqualityIgnoresInsertionOrderAndSeesEveryDifference)
{
    auto build = [](const std::vector<uint32_t>& order) {
        WorkgroupConfiguration config;
        for (uint32_t tu : order)
            config.getItsSynchronousWorkgroupConfiguration()->addItsSynchronousWorkgroupConfigByTU(tu,
                                                                                                   entry(tu, tu + 10));
        return config;
    };
    const WorkgroupConfiguration base = build({1, 2, 3});
    EXPECT_TRUE(build({3, 1, 2}) == base);

    struct Case {
        const char* label;
        void (*change)(SynchronousWorkgroupConfiguration&);
    };
    const std::vector<Case> cases = {
        {"tools",
         [](SynchronousWorkgroupConfiguration& s) {
             s.findItsSynchronousWorkgroupConfigByTU(2)->setUiNbToolForPrimary(0);
         }},
        {"one more entry",
         [](SynchronousWorkgroupConfiguration& s) { s.addItsSynchronousWorkgroupConfigByTU(4, entry(4, 1)); }},
        {"version switch", [](SynchronousWorkgroupConfiguration& s) { s.setBDisableSecondaryVersionMismatch(true); }},
        {"role", [](SynchronousWorkgroupConfiguration& s) { s.setTRole(1); }},
        {"tool", [](SynchronousWorkgroupConfiguration& s) { s.setIToolID(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        WorkgroupConfiguration changed = build({1, 2, 3});
        c.change(*changed.getItsSynchronousWorkgroupConfiguration());
        EXPECT_FALSE(changed == base);
        EXPECT_TRUE(changed != base);
    }
}

TEST(WorkgroupConfiguration, CopiesHoldTheirOwnEntries)
{
    SynchronousWorkgroupConfiguration source;
    source.setTRole(2);
    source.addItsSynchronousWorkgroupConfigByTU(1, entry(1, 4));
    source.addItsSynchronousWorkgroupConfigByTU(7, entry(3, 4)); // refiled under its own number by a copy

    SynchronousWorkgroupConfiguration constructed(source);
    SynchronousWorkgroupConfiguration assigned;
    assigned.addItsSynchronousWorkgroupConfigByTU(5, entry(5, 5));
    assigned = source;
    for (SynchronousWorkgroupConfiguration* copy : {&constructed, &assigned}) {
        // Each entry of the source finds its equal under its uiTU in the copy.
        EXPECT_TRUE(source == *copy);
        EXPECT_EQ(entriesOf(*copy), (std::vector<std::vector<uint32_t>>{{1, 1, 4}, {3, 3, 4}}));
        EXPECT_NE(copy->findItsSynchronousWorkgroupConfigByTU(1), source.findItsSynchronousWorkgroupConfigByTU(1));
        copy->findItsSynchronousWorkgroupConfigByTU(1)->setUiNbToolForPrimary(9);
        EXPECT_EQ(source.findItsSynchronousWorkgroupConfigByTU(1)->getUiNbToolForPrimary(), 4u);
    }
    SynchronousWorkgroupConfigByTU* before = source.findItsSynchronousWorkgroupConfigByTU(1);
    SynchronousWorkgroupConfiguration& self = source;
    source = self;
    EXPECT_EQ(source.findItsSynchronousWorkgroupConfigByTU(1), before);
    EXPECT_EQ(entriesOf(source).size(), 2u);
}
