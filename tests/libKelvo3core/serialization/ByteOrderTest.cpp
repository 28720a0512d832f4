#include "base/ByteOrder.h"
#include "base/RhpBinary.h"

#include <gtest/gtest.h>

#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace byteordertest {

namespace {
std::vector<uint8_t> orderedBytesOf(const RhpBinary& b)
{
    return std::vector<uint8_t>(b.getData(), b.getData() + b.getLength());
}
} // namespace

TEST(ByteOrder, AppendBigEndianFields)
{
    RhpBinary b;
    appendInt16BE(b, -2);
    appendUInt16BE(b, 0x0102);
    appendUInt32BE(b, 0x01020304u);
    appendInt32BE(b, -1);
    appendUInt64BE(b, 0x0102030405060708ull);
    appendInt64BE(b, -2);
    EXPECT_EQ(orderedBytesOf(b),
              (std::vector<uint8_t>{0xFF, 0xFE, 1, 2, 1, 2, 3,    4,    0xFF, 0xFF, 0xFF, 0xFF, 1,    2,
                                    3,    4,    5, 6, 7, 8, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}));

    RhpBinary t;
    appendFixedText(t, "AB", 4);
    appendFixedText(t, "ABCDE", 4);
    appendZeroBytes(t, 2);
    appendFixedText(t, "X", 0);
    EXPECT_EQ(orderedBytesOf(t), (std::vector<uint8_t>{0x41, 0x42, 0, 0, 0x41, 0x42, 0x43, 0x44, 0, 0}));
}

TEST(ByteOrder, ReadBigEndianFieldsAdvanceTheOffset)
{
    const uint8_t data[] = {0xFF, 0xFE, 1, 2, 3, 4, 5, 6, 7, 8, 0x41, 0x00, 0x42, 0x43};
    uint32_t offset = 0;
    EXPECT_EQ(readUInt16BE(data, sizeof data, offset), 65534);
    EXPECT_EQ(offset, 2u);
    offset = 0;
    EXPECT_EQ(readInt16BE(data, sizeof data, offset), -2);
    EXPECT_EQ(readUInt32BE(data, sizeof data, offset), 0x01020304u);
    EXPECT_EQ(offset, 6u);
    offset = 2;
    EXPECT_EQ(readUInt64BE(data, sizeof data, offset), 0x0102030405060708ull);
    offset = 0;
    EXPECT_EQ(readInt32BE(data, sizeof data, offset), static_cast<int32_t>(0xFFFE0102u));
    offset = 0;
    EXPECT_EQ(readInt64BE(data, sizeof data, offset), static_cast<int64_t>(0xFFFE010203040506ull));
    offset = 10;
    EXPECT_EQ(readFixedText(data, sizeof data, offset, 4), "A");
    EXPECT_EQ(offset, 14u);
}

TEST(ByteOrder, ReadsOutsideTheBufferGiveZeroAndKeepTheOffset)
{
    const uint8_t data[] = {1, 2, 3};
    struct Case {
        uint32_t offset;
        const char* what;
    } cases[] = {{2, "one byte left"}, {3, "at the end"}, {4, "past the end"}, {0xFFFFFFFEu, "wrapping offset"}};
    for (const Case& c : cases) {
        uint32_t offset = c.offset;
        EXPECT_EQ(readUInt16BE(data, sizeof data, offset), 0) << c.what;
        EXPECT_EQ(readUInt32BE(data, sizeof data, offset), 0u) << c.what;
        EXPECT_EQ(readInt64BE(data, sizeof data, offset), 0) << c.what;
        EXPECT_EQ(readFixedText(data, sizeof data, offset, 2), "") << c.what;
        EXPECT_EQ(offset, c.offset) << c.what;
    }
    uint32_t offset = 0;
    EXPECT_EQ(readUInt32BE(data, sizeof data, offset), 0u);
    EXPECT_EQ(readUInt16BE(nullptr, 10, offset), 0);
    EXPECT_EQ(offset, 0u);
    EXPECT_EQ(readFixedText(data, sizeof data, offset, 3), OMString("\x01\x02\x03"));
}

TEST(ByteOrder, SwapsAndHost)
{
    EXPECT_FALSE(isBigEndianHost());
    uint16_t words[] = {0x0102, 0xA0B0};
    swapBytes16(2, words);
    EXPECT_EQ(words[0], 0x0201);
    EXPECT_EQ(words[1], 0xB0A0);
    uint32_t longs[] = {0x01020304u, 0xAABBCCDDu};
    swapBytes32(0, longs);
    EXPECT_EQ(longs[0], 0x01020304u);
    swapBytes32(2, longs);
    EXPECT_EQ(longs[0], 0x04030201u);
    EXPECT_EQ(longs[1], 0xDDCCBBAAu);
}

TEST(ByteOrder, SearchesAndRanges)
{
    const uint8_t abab[] = {'A', 'B', 'A', 'B'};
    const uint8_t ab[] = {'A', 'B'};
    const uint8_t abc[] = {'A', 'B', 'C'};
    EXPECT_EQ(findBytes(abab, 4, ab, 2), 0);
    EXPECT_EQ(findBytesReverse(abab, 4, ab, 2), 2);
    EXPECT_EQ(findBytes(ab, 2, abc, 3), -1);
    EXPECT_EQ(findBytesReverse(ab, 2, abc, 3), -1);
    EXPECT_EQ(findBytes(abab, 4, ab, 0), -1);
    EXPECT_EQ(findBytes(abc, 3, abc, 3), 0);
    EXPECT_EQ(findBytesReverse(abc, 3, abc + 2, 1), 2);

    const uint8_t text[] = {'a', 'b', 0, 'c', 'd', 'e'};
    OMString out("x");
    bytesToText(text, 5, 5, out);
    EXPECT_EQ(out, "");
    bytesToText(text, 0, 6, out);
    EXPECT_EQ(out, "ab");
    bytesToText(text, 3, 5, out);
    EXPECT_EQ(out, "cd");
    std::string whole("x");
    bytesToStdText(text, 0, 6, whole);
    EXPECT_EQ(whole, std::string("ab\0cde", 6));
    bytesToStdText(text, 4, 2, whole);
    EXPECT_EQ(whole, "");
}

TEST(ByteOrder, HasExtensionComparesFromTheFirstDot)
{
    EXPECT_FALSE(hasExtension("archive.tar.gz", ".gz"));
    EXPECT_TRUE(hasExtension("archive.tar.gz", ".tar.gz"));
    EXPECT_FALSE(hasExtension("archive", ".gz"));
    EXPECT_FALSE(hasExtension("file.XML", ".xml"));
    EXPECT_TRUE(hasExtension("file.xml", ".xml"));
}

} // namespace byteordertest
