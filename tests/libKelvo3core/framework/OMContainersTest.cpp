/*
 * Pins down the edge cases of the framework's string and containers: embedded zero bytes,
 * duplicates, missing keys and indexes out of range.
 */
#include "framework/OMCollection.h"
#include "framework/OMList.h"
#include "framework/OMMap.h"
#include "framework/OMMultiMap.h"
#include "framework/OMStaticArray.h"
#include "framework/OMString.h"

#include <gtest/gtest.h>

#include <string>

TEST(OMString, KeepsZeroBytesInLengthButCViewStopsAtThem)
{
    OMString s("ab");
    // The zero byte counts as a character: 2 + 1 + 2 = 5.
    s += '\0';
    s += "cd";
    EXPECT_EQ(s.GetLength(), 5u);
    EXPECT_STREQ(s.c_str(), "ab");
    EXPECT_EQ(OMString::format("%d-%s", 42, "x"), "42-x");
    EXPECT_EQ(OMString("abc").CompareNoCase("ABC"), 0);
    EXPECT_LT(OMString("abc").CompareNoCase("abd"), 0);
    EXPECT_EQ(OMString(static_cast<const char*>(nullptr)).GetLength(), 0u);
}

TEST(OMContainers, ListKeepsInsertionOrderAndRemovesFirstMatch)
{
    OMList<int> l;
    l.add(2);
    l.add(3);
    l.addFirst(1);
    l.add(2);
    // Only the first 2 goes: 1, 2, 3, 2 becomes 1, 3, 2.
    l.remove(2);
    ASSERT_EQ(l.getCount(), 3u);
    EXPECT_EQ(l[0], 1);
    EXPECT_EQ(l[1], 3);
    EXPECT_EQ(l[2], 2);

    OMMap<int, OMString> m;
    m.add(1, "one");
    OMString v;
    EXPECT_TRUE(m.lookUp(1, v));
    EXPECT_EQ(v, "one");
    EXPECT_FALSE(m.lookUp(2, v));

    OMStaticArray<int> a(2);
    // Index 5 lies outside the two slots: the 9 is dropped and reading there gives 0.
    a.setAt(5, 9);
    EXPECT_EQ(a.getAt(5), 0);

    OMCollection<int> c;
    c.add(4);
    c.addAt(0, 3);
    EXPECT_EQ(c[0], 3);
    EXPECT_EQ(c.getCount(), 2u);
}

TEST(OMMultiMap, KeepsEveryEntryNewestFirstUnderAnEqualKey)
{
    OMMultiMap<int, const char*> m;
    m.add(2, "b");
    m.add(1, "a");
    m.add(2, "c");
    ASSERT_EQ(m.getCount(), 3u);
    std::string order;
    for (const auto& entry : m)
        order += entry.second;
    // Keys ascend, and under key 2 the later "c" precedes "b".
    EXPECT_EQ(order, "acb");
    const char* found = nullptr;
    ASSERT_TRUE(m.lookUp(2, found));
    EXPECT_STREQ(found, "c");
    // Removes one entry, the newest, so "b" surfaces next.
    m.remove(2);
    ASSERT_TRUE(m.lookUp(2, found));
    EXPECT_STREQ(found, "b");
    // An absent key changes nothing.
    m.remove(7);
    m.removeValue(found);
    EXPECT_FALSE(m.contains(2));
    EXPECT_EQ(m.getCount(), 1u);
}
