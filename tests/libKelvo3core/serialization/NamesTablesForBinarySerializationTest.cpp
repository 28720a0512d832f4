#include "serialization/binary/NamesTablesForBinarySerialization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

uint16_t compositionId(NamesTablesForBinarySerialization& tables, const char* name)
{
    uint16_t id = 0xFFFF;
    EXPECT_TRUE(tables.getCompNameId(name, id)) << name;
    return id;
}

uint16_t classId(NamesTablesForBinarySerialization& tables, const OMString& name)
{
    uint16_t id = 0xFFFF;
    EXPECT_TRUE(tables.getClassNameId(name, id)) << name.str();
    return id;
}

} // namespace

// A writer is asked for names by the address of their text; the same address may later spell another name
// (a text rewritten in place, a buffer reused), which must then get that name's own id.
TEST(NamesTablesForBinarySerialization, ATextRewrittenAtTheSameAddressGetsTheIdOfWhatItNowSpells)
{
    struct Case {
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"itsSteps", "itsStops"}, // same length, other letters
        {"itsSteps", "itsStepsBy"}, // longer: the first name is a prefix of it
        {"itsStepsBy", "itsSteps"}, // shorter: it is a prefix of the first name
        {"itsSteps", ""}, // the empty name
        {"itsSteps", "itsSteps"}, // the same again: the first id
    };
    for (const Case& c : cases) {
        NamesTablesForBinarySerialization tables;
        char text[32] = {};
        std::strcpy(text, c.first);
        const uint16_t first = compositionId(tables, text);
        EXPECT_EQ(compositionId(tables, text), first) << c.first;
        std::memset(text, 0, sizeof text);
        std::strcpy(text, c.second);
        const uint16_t second = compositionId(tables, text);
        const bool same = std::strcmp(c.first, c.second) == 0;
        EXPECT_EQ(second == first, same) << c.first << " then " << c.second;
        ASSERT_LT(second, tables.compositionNames().size());
        EXPECT_EQ(tables.compositionNames()[second]->str(), c.second);
        // A name at another address finds the entry by its content.
        const std::string copy(c.first);
        EXPECT_EQ(compositionId(tables, copy.c_str()), first) << c.first;
        EXPECT_EQ(tables.compositionNames().size(), same ? 1u : 2u);
    }
}

TEST(NamesTablesForBinarySerialization, NamesHoldingAZeroByteAndClassNamesKeepTheirOwnIds)
{
    NamesTablesForBinarySerialization tables;
    // An OMString may hold a zero byte; a zero-terminated text of its first part is another name.
    const OMString withZero(std::string("Item\0Extra", 10));
    const uint16_t whole = classId(tables, withZero);
    const OMString prefix(withZero.data(), 4);
    const uint16_t cut = classId(tables, prefix);
    EXPECT_NE(whole, cut);
    EXPECT_EQ(classId(tables, withZero), whole);
    EXPECT_EQ(classId(tables, OMString("Item")), cut);

    // The composition table asked at the address of the whole name, zero-terminated there, is "Item".
    const uint16_t composition = compositionId(tables, withZero.c_str());
    EXPECT_EQ(tables.compositionNames()[composition]->str(), "Item");
    EXPECT_EQ(compositionId(tables, withZero.c_str()), composition);

    // Cleared: the next write starts from empty tables, the same addresses included.
    tables.clear();
    EXPECT_EQ(classId(tables, prefix), 0u);
    EXPECT_EQ(compositionId(tables, "other"), 0u);
    EXPECT_EQ(tables.classNames().size(), 1u);
}

// Hundreds of names, each at an address of its own: asked again in another order, each keeps the id of its
// first ask; cleared, the first name asked is id 0 again.
TEST(NamesTablesForBinarySerialization, ManyNamesKeepTheIdsOfTheirFirstAsk)
{
    std::vector<std::string> names;
    for (int i = 0; i < 300; ++i)
        names.push_back("itsName" + std::to_string(i));
    NamesTablesForBinarySerialization tables;
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(compositionId(tables, names[i].c_str()), i);
    for (int i = 299; i >= 0; i -= 7)
        EXPECT_EQ(compositionId(tables, names[i].c_str()), i);
    EXPECT_EQ(tables.compositionNames().size(), 300u);
    tables.clear();
    EXPECT_EQ(compositionId(tables, names[299].c_str()), 0u);
    EXPECT_EQ(compositionId(tables, names[0].c_str()), 1u);
}

// The address index outlives a write: in the next write (cleared tables, or another writer of the thread) an
// address met before gives its name again, entered once whatever the addresses it is asked at, in the order
// of this write's first asks; an address whose text changed since gives what it now spells.
TEST(NamesTablesForBinarySerialization, AddressesMetInAnEarlierWriteGiveThisWritesIds)
{
    char first[16] = "itsSteps";
    char second[16] = "itsSpindles";
    {
        NamesTablesForBinarySerialization tables;
        EXPECT_EQ(compositionId(tables, first), 0u);
        EXPECT_EQ(compositionId(tables, second), 1u);
    }
    NamesTablesForBinarySerialization tables;
    const std::string copyOfFirst(first);
    EXPECT_EQ(compositionId(tables, second), 0u);
    EXPECT_EQ(compositionId(tables, copyOfFirst.c_str()), 1u);
    EXPECT_EQ(compositionId(tables, first), 1u);
    ASSERT_EQ(tables.compositionNames().size(), 2u);
    EXPECT_EQ(tables.compositionNames()[0]->str(), "itsSpindles");
    EXPECT_EQ(tables.compositionNames()[1]->str(), "itsSteps");

    tables.clear();
    std::strcpy(first, "itsStops");
    EXPECT_EQ(compositionId(tables, first), 0u);
    EXPECT_EQ(compositionId(tables, second), 1u);
    EXPECT_EQ(tables.compositionNames()[0]->str(), "itsStops");
    EXPECT_EQ(classId(tables, OMString("itsStops")), 0u); // the tables are apart
}

// A writer's storage given back on another thread holds names of the first thread's pool, which ends with
// that thread: the other thread's next writer must not read them (the sanitizer build sees such a read).
TEST(NamesTablesForBinarySerialization, StorageGivenBackOnAnotherThreadForgetsTheFirstThreadsNames)
{
    static char name[16] = "itsSteps";
    NamesTablesForBinarySerialization* madeElsewhere = nullptr;
    std::thread other([&] {
        madeElsewhere = new NamesTablesForBinarySerialization();
        compositionId(*madeElsewhere, name);
    });
    other.join();
    delete madeElsewhere;
    for (int i = 0; i < 8; ++i) {
        NamesTablesForBinarySerialization tables;
        tables.clear();
        EXPECT_EQ(compositionId(tables, name), 0u);
        EXPECT_EQ(tables.compositionNames()[0]->str(), "itsSteps");
    }
}

// A lasting name (a class table's) is known by its address alone; it shares its entry and id with checked
// asks of the same text, at its address or at another one, in this write and the next, and a checked ask at
// another address still gets the id of what it spells.
TEST(NamesTablesForBinarySerialization, LastingNamesShareTheirIdsWithCheckedAsksOfTheSameText)
{
    static const char lasting[] = "itsSteps";
    static const OMString lastingClass("TighteningResult");
    char rewritten[16] = "itsSpindles";
    for (int write = 0; write < 2; ++write) {
        NamesTablesForBinarySerialization tables;
        uint16_t id = 0xFFFF;
        ASSERT_TRUE(tables.getLastingCompNameId(lasting, id));
        EXPECT_EQ(id, 0u);
        EXPECT_EQ(compositionId(tables, lasting), 0u);
        EXPECT_EQ(compositionId(tables, std::string(lasting).c_str()), 0u);
        EXPECT_EQ(compositionId(tables, rewritten), 1u);
        ASSERT_TRUE(tables.getLastingCompNameId(lasting, id));
        EXPECT_EQ(id, 0u);
        std::strcpy(rewritten, write == 0 ? "itsSteps" : "itsStops");
        EXPECT_EQ(compositionId(tables, rewritten), write == 0 ? 0u : 2u);
        std::strcpy(rewritten, "itsSpindles");

        ASSERT_TRUE(tables.getLastingClassNameId(lastingClass, id));
        EXPECT_EQ(id, 0u);
        EXPECT_EQ(classId(tables, OMString("TighteningResult")), 0u);
        ASSERT_TRUE(tables.getLastingLinkNameId(lasting, id));
        EXPECT_EQ(id, 0u); // the link table is apart
        EXPECT_EQ(tables.compositionNames()[0]->str(), "itsSteps");
        EXPECT_EQ(tables.classNames()[0]->str(), "TighteningResult");
    }
}

// A name met in an earlier write is known to be in this write's table by its entry, whatever address entered
// it: asked lasting at one address and checked at others, in another order each write, each text has one id,
// the ids follow this write's first asks, and a table holds each text once.
TEST(NamesTablesForBinarySerialization, EachTextHasOneIdInFirstAskedOrderWhateverAddressesAndWritesAskIt)
{
    static const char steps[] = "itsSteps";
    static const char spindles[] = "itsSpindles";
    static const char codes[] = "itsTightCodes";
    const char* const lasting[] = {steps, spindles, codes};
    const std::string copies[] = {steps, spindles, codes};
    auto ask = [&](NamesTablesForBinarySerialization& tables, int name, bool lastingAsk) {
        uint16_t id = 0xFFFF;
        EXPECT_TRUE(lastingAsk ? tables.getLastingCompNameId(lasting[name], id)
                               : tables.getCompNameId(copies[name].c_str(), id));
        return id;
    };
    struct Ask {
        int name;
        bool lasting;
    };
    // Each write's asks: a name first met by a checked ask then lasting, and the other way round; a name
    // missing from a write; a fresh address (a new copy) for a name the index knows by another one.
    const std::vector<std::vector<Ask>> writes = {
        {{0, true}, {1, false}, {0, false}, {1, true}},
        {{1, false}, {0, true}, {1, true}, {0, false}, {2, true}},
        {{2, false}, {0, false}, {2, true}, {0, true}},
        {{0, true}, {2, true}, {1, true}, {1, false}, {0, false}},
        {{1, true}, {0, false}},
    };
    NamesTablesForBinarySerialization tables;
    for (std::size_t write = 0; write < writes.size(); ++write) {
        tables.clear();
        std::vector<int> order;
        for (int repeat = 0; repeat < 2; ++repeat) {
            for (const Ask& a : writes[write]) {
                const std::size_t expected = static_cast<std::size_t>(std::find(order.begin(), order.end(), a.name)
                                                                      - order.begin());
                if (expected == order.size())
                    order.push_back(a.name);
                EXPECT_EQ(ask(tables, a.name, a.lasting), expected) << "write " << write << ", name " << a.name;
            }
        }
        // A checked ask at an address never seen finds the text already entered.
        const std::string fresh(copies[order.back()]);
        uint16_t id = 0xFFFF;
        ASSERT_TRUE(tables.getCompNameId(fresh.c_str(), id));
        EXPECT_EQ(id, order.size() - 1);
        ASSERT_EQ(tables.compositionNames().size(), order.size()) << "write " << write;
        for (std::size_t i = 0; i < order.size(); ++i)
            EXPECT_EQ(tables.compositionNames()[i]->str(), copies[order[i]]) << "write " << write;
        // The same texts in the link table are its own, entered once from empty.
        ASSERT_TRUE(tables.getLastingLinkNameId(lasting[order.back()], id));
        EXPECT_EQ(id, 0u);
        ASSERT_TRUE(tables.getLinkNameId(copies[order.back()].c_str(), id));
        EXPECT_EQ(id, 0u);
        EXPECT_EQ(tables.linkNames().size(), 1u);
    }
}
