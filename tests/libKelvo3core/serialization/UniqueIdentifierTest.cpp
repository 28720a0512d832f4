#include "serialization/UniqueIdentifier.h"

#include <gtest/gtest.h>

TEST(UniqueIdentifier, PlainTextAndHexString)
{
    UniqueIdentifier id;
    EXPECT_TRUE(id.isNull());
    EXPECT_EQ(id.getUUIDString(), "");
    EXPECT_EQ(id.getFormat(), 1);

    id.setIKey(7);
    id.setFromHexString("0123456789abcdefFEDCBA9800000001");
    EXPECT_EQ(id.getPart1(), 0x01234567u);
    EXPECT_EQ(id.getPart2(), 0x89ABCDEFu);
    EXPECT_EQ(id.getPart3(), 0xFEDCBA98u);
    EXPECT_EQ(id.getPart4(), 1u);
    EXPECT_EQ(id.getIKey(), 7) << "the key is not part of the text";
    EXPECT_EQ(id.getUUIDString(), "0123456789ABCDEFFEDCBA9800000001");
    EXPECT_EQ(id.getUUIVString(), id.getUUIDString());

    // Only a text of exactly 32 characters is read; a group without leading hex digits gives 0.
    for (const char* other : {"", "0123456789ABCDEFFEDCBA980000000", "0123456789ABCDEFFEDCBA98000000011"}) {
        UniqueIdentifier read = id;
        read.setFromHexString(other);
        EXPECT_TRUE(read.isNull()) << other;
        EXPECT_EQ(read.getIKey(), 7);
    }
    UniqueIdentifier partly;
    partly.setFromHexString("zz345678000000AB0000000C0000000D");
    EXPECT_EQ(partly.getPart1(), 0u);
    EXPECT_EQ(partly.getPart2(), 0xABu);
    EXPECT_EQ(partly.getUUIDString(), "00000000000000AB0000000C0000000D");
}

TEST(UniqueIdentifier, EqualityCopyAndClear)
{
    UniqueIdentifier a;
    a.setFromHexString("000000010000000200000003000000FF");
    a.setIKey(3);
    a.setFormat(0);
    UniqueIdentifier b;
    b = a;
    EXPECT_EQ(b.getFormat(), 0);
    EXPECT_TRUE(a == b);
    b.setFormat(1);
    EXPECT_TRUE(a == b) << "the text form is not compared";
    b.setIKey(4);
    EXPECT_TRUE(a != b);
    b.setIKey(3);
    b.setPart4(0xFE);
    EXPECT_TRUE(a != b);

    UniqueIdentifier copy(a);
    EXPECT_EQ(copy, a);
    copy = copy;
    EXPECT_EQ(copy, a);
    copy.clear();
    EXPECT_TRUE(copy.isNull());
    EXPECT_EQ(copy.getIKey(), 0);
    EXPECT_EQ(copy.getFormat(), 1);
}
