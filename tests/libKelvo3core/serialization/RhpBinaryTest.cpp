/*
 * Drives RhpBinary, a growable byte buffer, through its edge cases and compares the results with
 * small expected buffers. The checks on capacity and on the byte after the data rest on one rule:
 * a zero byte follows the data and needs room, but does not count in the length. Tests that
 * reserve or write in place run once in each growth mode, since the mode decides how large a block
 * is taken. Writing in place goes in two steps, room and then commit.
 */
#include "base/RhpBinary.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Builds the expected buffers from exactly the listed bytes; unlike the text constructor it adds
// no zero to the length.
RhpBinary bytes(std::initializer_list<uint8_t> b)
{
    std::basic_string<uint8_t> s(b);
    return RhpBinary(s.data(), static_cast<uint32_t>(s.size()));
}
} // namespace

TEST(RhpBinary, GrowthModeCapacities)
{
    RhpBinary grow;
    grow.setGrowthMode();
    const uint8_t one = 1;
    grow.append(&one, 1);
    EXPECT_EQ(grow.getCapacity(), 32u);
    for (int i = 0; i < 30; ++i)
        grow.append(&one, 1);
    // 31 bytes and their zero fill the 32 exactly; the next byte needs 33, so the block doubles to
    // 64.
    EXPECT_EQ(grow.getLength(), 31u);
    EXPECT_EQ(grow.getCapacity(), 32u);
    grow.append(&one, 1);
    EXPECT_EQ(grow.getCapacity(), 64u);
    EXPECT_EQ(grow.getData()[grow.getLength()], 0);

    RhpBinary exact;
    const uint8_t abc[] = {1, 2, 3};
    exact.append(abc, 3);
    // Without growth mode the block is just data plus zero: 3 + 1 = 4, then 5 + 1 = 6.
    EXPECT_EQ(exact.getCapacity(), 4u);
    exact.append(abc, 2);
    EXPECT_EQ(exact.getCapacity(), 6u);
    // Null data is skipped even with a length of 4, and so is a length of 0.
    exact.append(static_cast<const uint8_t*>(nullptr), 4);
    exact.append(abc, 0);
    EXPECT_EQ(exact, bytes({1, 2, 3, 1, 2}));
}

TEST(RhpBinary, TextAndHexForms)
{
    RhpBinary text("abc");
    // Built from a literal, the buffer counts the closing zero as data, hence 4 bytes and the
    // trailing 00 in the hex form.
    EXPECT_EQ(text.getLength(), 4u);
    EXPECT_EQ(text.toHexString(), "61626300");
    EXPECT_EQ(text.toString(), "abc");

    RhpBinary hex;
    hex.fromHexString("0aFF");
    EXPECT_EQ(hex, bytes({0x0A, 0xFF}));
    // An odd number of digits is refused and the earlier content stays.
    hex.fromHexString("abc");
    EXPECT_EQ(hex, bytes({0x0A, 0xFF}));

    EXPECT_EQ(bytes({1, 2, 3}).toHexDump(),
              "\n     00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n\n0000 01 02 03 \n");
    EXPECT_EQ(RhpBinary().toHexDump(), "\n     00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\nempty buffer\n");
}

TEST(RhpBinary, ConversionsCopiesAndComparison)
{
    // Fewer bytes than the number needs give 0, not a partial value; with four, the lowest byte
    // comes first.
    EXPECT_EQ(bytes({1, 2, 3}).toUInt32(), 0u);
    EXPECT_EQ(bytes({0x78, 0x56, 0x34, 0x12}).toUInt32(), 0x12345678u);
    EXPECT_EQ(RhpBinary().toUInt8(), 0);

    RhpBinary withBlock = bytes({9});
    withBlock.clear();
    EXPECT_TRUE(withBlock == RhpBinary());
    RhpBinary shrunk = bytes({9});
    shrunk.removeLastByte();
    EXPECT_TRUE(shrunk == RhpBinary());

    RhpBinary joined(bytes({1, 2}), bytes({3}));
    EXPECT_EQ(joined, bytes({1, 2, 3}));
    // The source is the buffer being extended, so its bytes must survive any change of block.
    joined += joined;
    EXPECT_EQ(joined, bytes({1, 2, 3, 1, 2, 3}));

    uint8_t out[4] = {};
    uint32_t max = 4;
    // Six bytes are held, but the copy stops at the limit of 4; the fourth of 1, 2, 3, 1, 2, 3 is
    // 1.
    EXPECT_EQ(joined.copyTo(out, max), 4u);
    EXPECT_EQ(out[3], 1);
    RhpBinary assigned;
    assigned.setGrowthMode();
    const RhpBinary source = bytes({7, 7});
    // Assignment brings the bytes but not the mode: the target keeps growth mode and so takes 32,
    // although the source has it off.
    assigned = source;
    EXPECT_TRUE(assigned.getGrowthMode());
    EXPECT_EQ(assigned.getCapacity(), 32u);
    assigned.assignString(OMString("hi"));
    EXPECT_EQ(assigned, bytes({'h', 'i'}));
}

TEST(RhpBinary, ReservedRoomTakesLaterAppendsInPlace)
{
    for (bool growth : {false, true}) {
        RhpBinary buffer;
        if (growth)
            buffer.setGrowthMode();
        const uint8_t head[] = {1, 2, 3};
        buffer.append(head, 3);
        buffer.reserve(100);
        // 100 bytes and the zero need 101; growth mode doubles from 32 past that to 128.
        EXPECT_EQ(buffer.getCapacity(), growth ? 128u : 101u);
        EXPECT_EQ(buffer, bytes({1, 2, 3}));
        EXPECT_EQ(buffer.getData()[3], 0);
        const uint8_t* block = buffer.getData();
        // 3 + 97 bytes reach exactly the reserved 100, so the block must not move, and the last
        // value, 96, lands at index 99.
        for (uint8_t i = 0; i < 97; ++i)
            buffer.append(&i, 1);
        EXPECT_EQ(buffer.getData(), block);
        EXPECT_EQ(buffer.getLength(), 100u);
        EXPECT_EQ(buffer.getData()[99], 96);
        EXPECT_EQ(buffer.getData()[100], 0);
        // Less than held: nothing changes.
        buffer.reserve(10);
        EXPECT_EQ(buffer.getData(), block);
        EXPECT_EQ(buffer.getLength(), 100u);
    }
    RhpBinary empty;
    empty.reserve(0);
    EXPECT_EQ(empty.getData(), nullptr);
}

// Bytes written in place: the room is after the data (the block grown when it has none), and only what is
// committed becomes data, still followed by its zero byte.
TEST(RhpBinary, RoomWrittenInPlaceBecomesDataOnlyWhenCommitted)
{
    for (bool growth : {false, true}) {
        RhpBinary buffer;
        if (growth)
            buffer.setGrowthMode();
        EXPECT_EQ(buffer.room(0), nullptr);
        uint8_t* at = buffer.room(40);
        ASSERT_NE(at, nullptr);
        EXPECT_GE(buffer.getCapacity(), 41u);
        for (uint8_t i = 0; i < 40; ++i)
            at[i] = static_cast<uint8_t>(0xA0 + i);
        buffer.commit(3);
        EXPECT_EQ(buffer, bytes({0xA0, 0xA1, 0xA2}));
        // 0xA3 was written here but not committed, so the zero has to replace it.
        EXPECT_EQ(buffer.getData()[3], 0);
        // Asking for more room may move the block, so the earlier pointer is dropped and the new
        // one taken.
        at = buffer.room(1000);
        ASSERT_NE(at, nullptr);
        EXPECT_EQ(at, buffer.getData() + 3);
        at[0] = 7;
        buffer.commit(1);
        EXPECT_EQ(buffer, bytes({0xA0, 0xA1, 0xA2, 7}));
        EXPECT_EQ(buffer.getData()[4], 0);
        // Added to the 4 bytes held, this size does not fit in 32 bits; the request fails and
        // leaves the data alone.
        EXPECT_EQ(buffer.room(0xFFFFFFFFu), nullptr);
        EXPECT_EQ(buffer.getLength(), 4u);
    }
}

TEST(RhpBinary, AppendsOfEveryShortLengthKeepTheirBytes)
{
    // Appends of 0 to 40 bytes into a block with room, each byte distinct, then checked against a plain copy;
    // the last part appends bytes of the buffer itself (source and destination in the same block).
    RhpBinary buffer;
    // The appends total 820 bytes and the self-appends 65, so 4096 is enough for the block to stay
    // where it is.
    buffer.reserve(4096);
    std::basic_string<uint8_t> expected;
    uint8_t next = 1;
    for (uint32_t count = 0; count <= 40; ++count) {
        std::basic_string<uint8_t> part;
        for (uint32_t i = 0; i < count; ++i)
            part.push_back(next++);
        buffer.append(part.data(), count);
        expected += part;
        ASSERT_EQ(buffer.getLength(), expected.size()) << "count " << count;
        EXPECT_EQ(std::basic_string<uint8_t>(buffer.getData(), buffer.getLength()), expected) << "count " << count;
        EXPECT_EQ(buffer.getData()[buffer.getLength()], 0) << "count " << count;
    }
    for (uint32_t count : {1u, 2u, 3u, 5u, 8u, 13u, 16u, 17u}) {
        // The source ends 3 bytes before the end of the data: for count 1 and length 820 it starts
        // at 816.
        const uint32_t from = buffer.getLength() - count - 3;
        // Copied out before the append, so the expected bytes do not depend on what the append
        // does to the block.
        const std::basic_string<uint8_t> part(buffer.getData() + from, count);
        buffer.append(buffer.getData() + from, count);
        expected += part;
        EXPECT_EQ(std::basic_string<uint8_t>(buffer.getData(), buffer.getLength()), expected) << "self " << count;
    }
}
