// The bounded field codec: every width and signedness at its offset, both byte orders, and the refusals of any
// field that does not lie wholly inside its range.
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace fieldcodectest {

namespace {

const std::vector<uint8_t> kBytes = {0x80, 0x01, 0xFF, 0xFE, 0x12, 0x34, 0x56, 0x78};

} // namespace

TEST(BTFieldCodec, ReadsEachTypeBigEndianAtItsOffset)
{
    const BTFieldCodec fields(kBytes.data(), static_cast<uint32_t>(kBytes.size()));
    struct Case {
        BTFieldCodec::Type type;
        uint32_t offset;
        int64_t value;
    };
    const Case cases[] = {
        {BTFieldCodec::Type::U8, 0, 0x80},        {BTFieldCodec::Type::I8, 0, -128},
        {BTFieldCodec::Type::I8, 1, 1},           {BTFieldCodec::Type::U8, 7, 0x78},
        {BTFieldCodec::Type::U16, 0, 0x8001},     {BTFieldCodec::Type::I16, 0, -32767},
        {BTFieldCodec::Type::I16, 2, -2},         {BTFieldCodec::Type::U16, 6, 0x5678},
        {BTFieldCodec::Type::U32, 0, 0x8001FFFE}, {BTFieldCodec::Type::I32, 0, -2147352578},
        {BTFieldCodec::Type::I32, 4, 0x12345678}, {BTFieldCodec::Type::U32, 3, 0xFE123456},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << int(c.type) << " at " << c.offset);
        int64_t value = 0;
        EXPECT_EQ(fields.readField(c.offset, c.type, value), BTFrameStatus::SUCCESS);
        EXPECT_EQ(value, c.value);
    }
    uint16_t le16 = 0;
    uint32_t le32 = 0;
    EXPECT_EQ(fields.readU16LE(0, le16), 0);
    EXPECT_EQ(le16, 0x0180);
    EXPECT_EQ(fields.readU32LE(4, le32), 0);
    EXPECT_EQ(le32, 0x78563412u);
}

TEST(BTFieldCodec, RefusesEveryFieldThatLeavesTheRangeAndKeepsTheOutput)
{
    const BTFieldCodec fields(kBytes.data(), static_cast<uint32_t>(kBytes.size()));
    struct Case {
        BTFieldCodec::Type type;
        uint32_t offset;
    };
    const Case cases[] = {
        {BTFieldCodec::Type::U8, 8},  {BTFieldCodec::Type::I16, 7},           {BTFieldCodec::Type::U32, 5},
        {BTFieldCodec::Type::I32, 8}, {BTFieldCodec::Type::U32, 0xFFFFFFFFu}, {BTFieldCodec::Type::U16, 0xFFFFFFFEu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << int(c.type) << " at " << c.offset);
        int64_t value = 77;
        EXPECT_EQ(fields.readField(c.offset, c.type, value), BTFrameStatus::INCORRECT_DATA_SIZE);
        EXPECT_EQ(value, 77);
    }
    uint32_t le = 5;
    EXPECT_EQ(fields.readU32LE(6, le), BTFrameStatus::INCORRECT_DATA_SIZE);
    EXPECT_EQ(le, 5u);
    uint8_t copy[4] = {};
    EXPECT_EQ(fields.readBytes(6, 4, copy), BTFrameStatus::INCORRECT_DATA_SIZE);
    EXPECT_EQ(fields.readBytes(8, 0, copy), BTFrameStatus::SUCCESS);
    OMString text("kept");
    EXPECT_EQ(fields.readText(4, 5, text), BTFrameStatus::INCORRECT_DATA_SIZE);
    EXPECT_EQ(text, "kept");
    // No bytes at all: everything but an empty field is refused.
    const BTFieldCodec none;
    uint8_t byte = 9;
    EXPECT_EQ(none.readU8(0, byte), BTFrameStatus::INCORRECT_DATA_SIZE);
    EXPECT_EQ(byte, 9);
}

TEST(BTFieldCodec, ViewBoundsANestedRecordByItsLengthAndItsParent)
{
    const BTFieldCodec fields(kBytes.data(), static_cast<uint32_t>(kBytes.size()));
    struct Case {
        uint32_t offset;
        uint32_t length;
        uint32_t size;
    };
    const Case cases[] = {{2, 4, 4}, {2, 100, 6}, {8, 4, 0}, {9, 1, 0}, {0xFFFFFFF0u, 0xFFFFFFF0u, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.offset << "+" << c.length);
        EXPECT_EQ(fields.view(c.offset, c.length).getSize(), c.size);
    }
    const BTFieldCodec record = fields.view(2, 4);
    uint16_t value = 0;
    EXPECT_EQ(record.readU16(2, value), 0);
    EXPECT_EQ(value, 0x1234);
    EXPECT_EQ(record.readU16(3, value), BTFrameStatus::INCORRECT_DATA_SIZE);
    EXPECT_FALSE(record.isWritable());
}

TEST(BTFieldCodec, FixedTextsStopAtTheirFirstZeroOrFillTheField)
{
    const std::vector<uint8_t> bytes = {'A', 'B', 0, 'C', 'D', 'E', 'F', 'G'};
    const BTFieldCodec fields(bytes.data(), static_cast<uint32_t>(bytes.size()));
    OMString text;
    EXPECT_EQ(fields.readText(0, 8, text), 0);
    EXPECT_EQ(text, "AB");
    EXPECT_EQ(fields.readText(3, 5, text), 0);
    EXPECT_EQ(text, "CDEFG");
    EXPECT_EQ(fields.readText(3, 0, text), 0);
    EXPECT_EQ(text, "");

    std::vector<uint8_t> out(8, 0xEE);
    BTFieldCodec writable(out.data(), static_cast<uint32_t>(out.size()));
    EXPECT_EQ(writable.writeText(0, OMString("xy"), 4), 0);
    EXPECT_EQ(writable.writeText(4, OMString("longer"), 3), 0);
    EXPECT_EQ(out, (std::vector<uint8_t>{'x', 'y', 0, 0, 'l', 'o', 'n', 0xEE}));
    EXPECT_EQ(writable.writeText(6, OMString("ab"), 3), BTFrameStatus::INCORRECT_DATA_SIZE);
    EXPECT_EQ(out[6], 'n');
}

TEST(BTFieldCodec, WritesTheBytesItReadsAndNothingOutsideItsRange)
{
    std::vector<uint8_t> out(12, 0);
    BTFieldCodec fields(out.data(), 10);
    struct Case {
        BTFieldCodec::Type type;
        uint32_t offset;
        int64_t value;
    };
    const Case cases[] = {
        {BTFieldCodec::Type::I8, 0, -3},  {BTFieldCodec::Type::U16, 1, 0xBEEF},
        {BTFieldCodec::Type::I16, 3, -2}, {BTFieldCodec::Type::I32, 5, -123456789},
        {BTFieldCodec::Type::U8, 9, 200},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fields.writeField(c.offset, c.type, c.value), 0);
    EXPECT_EQ(out, (std::vector<uint8_t>{0xFD, 0xBE, 0xEF, 0xFF, 0xFE, 0xF8, 0xA4, 0x32, 0xEB, 200, 0, 0}));
    for (const Case& c : cases) {
        int64_t value = 0;
        EXPECT_EQ(fields.readField(c.offset, c.type, value), 0);
        EXPECT_EQ(value, c.value);
    }
    EXPECT_EQ(fields.writeU16(9, 0xFFFF), BTFrameStatus::INCORRECT_DATA_SIZE);
    EXPECT_EQ(fields.writeU32(0xFFFFFFFEu, 1), BTFrameStatus::INCORRECT_DATA_SIZE);
    const uint8_t source[3] = {1, 2, 3};
    EXPECT_EQ(fields.writeBytes(8, source, 3), BTFrameStatus::INCORRECT_DATA_SIZE);
    EXPECT_EQ(out[10], 0);
    EXPECT_EQ(fields.writeU16LE(0, 0x0102), 0);
    EXPECT_EQ(fields.writeU32LE(2, 0x03040506u), 0);
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 6), (std::vector<uint8_t>{2, 1, 6, 5, 4, 3}));

    // A read-only view writes nothing.
    const uint8_t* constant = out.data();
    BTFieldCodec readOnly(constant, 10);
    EXPECT_EQ(readOnly.writeU8(0, 0x55), BTFrameStatus::INCORRECT_DATA_SIZE);
    EXPECT_EQ(out[0], 2);
}

} // namespace fieldcodectest
