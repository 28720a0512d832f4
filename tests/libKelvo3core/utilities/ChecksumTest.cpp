#include "utilities/CRCCalculator.h"
#include "utilities/Crc16CCITT.h"
#include "utilities/Crc16CCITTNimbra.h"
#include "utilities/Kelvo3Converter.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

const uint8_t* bytesOf(const char* text)
{
    return reinterpret_cast<const uint8_t*>(text);
}

const uint8_t kCheck[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};

std::vector<uint8_t> bytesOf(const RhpBinary& b)
{
    return std::vector<uint8_t>(b.getData(), b.getData() + b.getLength());
}

std::string textOf(const RhpBinary& b)
{
    return std::string(reinterpret_cast<const char*>(b.getData()), b.getLength());
}

} // namespace

TEST(CRCCalculator, CheckValuesOfTheThreeCrcs)
{
    CRCCalculator crc;
    EXPECT_EQ(crc.computeCksum(kCheck, 9), 0x377A6011u);
    EXPECT_EQ(crc.computeCksum(bytesOf("a"), 1), 0x48C279FEu);
    EXPECT_EQ(crc.computeCksum(kCheck, 0), 0xFFFFFFFFu);

    EXPECT_EQ(crc.computeCrc32(0, kCheck, 9), 0xCBF43926u);
    EXPECT_EQ(crc.computeCrc32(0, kCheck, 0), 0u);
    EXPECT_EQ(crc.computeCrc32(0x1234u, nullptr, 0), 0x1234u);
    // Continuing from the first half's result gives the CRC of the whole.
    EXPECT_EQ(crc.computeCrc32(crc.computeCrc32(0, kCheck, 4), kCheck + 4, 5), 0xCBF43926u);

    EXPECT_EQ(crc.computeCrc16(kCheck, 9), 0x31C3u);
    EXPECT_EQ(crc.computeCrc16(kCheck, 0), 0u);
    EXPECT_EQ(crc.computeCrc16(kCheck, -5), 0u);
}

TEST(CRCCalculator, CksumOfLongDataFeedsEveryLengthByte)
{
    // 300 and 70000 bytes: the length takes two and three bytes; values as printed by the cksum utility.
    std::vector<uint8_t> data;
    for (int i = 0; i < 70000; ++i)
        data.push_back(static_cast<uint8_t>(i % 251));
    CRCCalculator crc;
    EXPECT_EQ(crc.computeCksum(data.data(), 300), 968233579u);
    EXPECT_EQ(crc.computeCksum(data.data(), 70000), 2458292535u);
}

TEST(CRCCalculator, TableEntries)
{
    CRCCalculator crc;
    EXPECT_EQ(crc.getCksumTableEntry(0), 0u);
    EXPECT_EQ(crc.getCksumTableEntry(1), 0x04C11DB7u);
    EXPECT_EQ(crc.getCksumTableEntry(2), 0x09823B6Eu);
    EXPECT_EQ(crc.getCrc32TableEntry(1), 0x77073096u);
    EXPECT_EQ(crc.getCrc32TableEntry(2), 0xEE0E612Cu);
    EXPECT_EQ(crc.getCrc32TableEntry(255), 0x2D02EF8Du);
    EXPECT_EQ(crc.getCrc16TableEntry(1), 0x1021u);
    EXPECT_EQ(crc.getCrc16TableEntry(2), 0x2042u);
}

template <typename Crc>
class Crc16Test : public testing::Test {
};
using Crc16Classes = testing::Types<Crc16CCITT, Crc16CCITTNimbra>;
TYPED_TEST_SUITE(Crc16Test, Crc16Classes);

TYPED_TEST(Crc16Test, CheckValuesAndChaining)
{
    EXPECT_EQ(TypeParam::compute(0, kCheck, 9), 0x2189u);
    EXPECT_EQ(TypeParam::compute(0xFFFF, kCheck, 9), 0x6F91u);
    EXPECT_EQ(TypeParam::compute(0x1234, kCheck, 0), 0x1234u);
    EXPECT_EQ(TypeParam::compute(TypeParam::compute(0, kCheck, 4), kCheck + 4, 5), 0x2189u);
    uint16_t running = 0;
    for (uint8_t b : kCheck)
        running = TypeParam::computeByte(running, b);
    EXPECT_EQ(running, 0x2189u);
}

TYPED_TEST(Crc16Test, TableEntries)
{
    const uint16_t first[8] = {0x0000, 0x1189, 0x2312, 0x329B, 0x4624, 0x57AD, 0x6536, 0x74BF};
    for (uint8_t i = 0; i < 8; ++i)
        EXPECT_EQ(TypeParam::getTableEntry(i), first[i]) << int(i);
    EXPECT_EQ(TypeParam::getTableEntry(255), 0x0F78u);
}

TEST(Crc16CCITT, SetTableEntryChangesOnlyItsOwnTable)
{
    const uint16_t saved = Crc16CCITT::getTableEntry(0x31);
    Crc16CCITT::setTableEntry(0x31, 0);
    EXPECT_EQ(Crc16CCITT::getTableEntry(0x31), 0u);
    EXPECT_NE(Crc16CCITT::compute(0, kCheck, 9), 0x2189u);
    EXPECT_EQ(Crc16CCITTNimbra::compute(0, kCheck, 9), 0x2189u);
    Crc16CCITT::setTableEntry(0x31, saved);
    EXPECT_EQ(Crc16CCITT::compute(0, kCheck, 9), 0x2189u);
}

// The records' CRC is taken several bytes at a time: over any length and start it gives what the byte steps give,
// also split anywhere, and also over a table with a changed entry (then no longer a CRC's table).
TEST(Crc16CCITTNimbra, BlocksOfBytesGiveWhatTheByteStepsGive)
{
    std::vector<uint8_t> data(300);
    std::mt19937 random(7);
    for (uint8_t& b : data)
        b = static_cast<uint8_t>(random());
    auto bytewise = [&data](uint16_t crc, size_t from, size_t count) {
        for (size_t i = from; i < from + count; ++i)
            crc = Crc16CCITTNimbra::computeByte(crc, data[i]);
        return crc;
    };
    for (int changed = 0; changed < 2; ++changed) {
        const uint16_t saved = Crc16CCITTNimbra::getTableEntry(0x9C);
        if (changed)
            Crc16CCITTNimbra::setTableEntry(0x9C, 0x1234);
        for (size_t from : {0u, 1u, 3u, 7u}) {
            for (size_t count = 0; count + from <= data.size(); count += (count < 40 ? 1 : 37)) {
                SCOPED_TRACE(testing::Message()
                             << "table changed " << changed << ", " << count << " bytes from " << from);
                EXPECT_EQ(Crc16CCITTNimbra::compute(0x5A5A, data.data() + from, count), bytewise(0x5A5A, from, count));
                const size_t split = count / 3;
                EXPECT_EQ(Crc16CCITTNimbra::compute(Crc16CCITTNimbra::compute(0, data.data() + from, split),
                                                    data.data() + from + split, count - split),
                          bytewise(0, from, count));
            }
        }
        Crc16CCITTNimbra::setTableEntry(0x9C, saved);
    }
    EXPECT_EQ(Crc16CCITTNimbra::compute(0, kCheck, 9), 0x2189u);
}

TEST(Base64, EncodeWithAndWithoutPadding)
{
    struct Case {
        std::string input;
        const char* padded;
        const char* unpadded;
    } cases[] = {
        {"", "", ""},
        {"M", "TQ==", "TQ"},
        {"Ma", "TWE=", "TWE"},
        {"Man", "TWFu", "TWFu"},
        {"Many", "TWFueQ==", "TWFueQ"},
        {std::string("\xFB\xFF\xBF", 3), "+/+/", "+/+/"},
        {std::string("\x00\x00\x00\x00", 4), "AAAAAA==", "AAAAAA"},
    };
    for (const Case& c : cases) {
        const RhpBinary input(reinterpret_cast<const uint8_t*>(c.input.data()), static_cast<uint32_t>(c.input.size()));
        EXPECT_EQ(Kelvo3Converter::base64Encode(input, true), c.padded);
        EXPECT_EQ(Kelvo3Converter::base64Encode(input, false), c.unpadded);
        const RhpBinary padded = Kelvo3Converter::base64EncodeBytes(reinterpret_cast<const uint8_t*>(c.input.data()),
                                                                    static_cast<int32_t>(c.input.size()), true);
        EXPECT_EQ(textOf(padded), c.padded);
        EXPECT_EQ(textOf(Kelvo3Converter::base64EncodeBinary(input, false)), c.unpadded);
    }
    EXPECT_TRUE(Kelvo3Converter::base64EncodeBytes(bytesOf("abc"), -3, true).isEmpty());
    EXPECT_TRUE(Kelvo3Converter::base64EncodeBytes(nullptr, 3, true).isEmpty());
}

TEST(Base64, DecodeStandardAndUrlSafeAlphabets)
{
    struct Case {
        const char* text;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"TWFu", {0x4D, 0x61, 0x6E}},
        {"TWE=", {0x4D, 0x61}},
        {"TWE", {0x4D, 0x61}},
        {"TQ==", {0x4D}},
        {"TQ", {0x4D}},
        {"TWE.", {0x4D, 0x61, 0x3E}}, // '.' is 62, not padding
        {"+/+/", {0xFB, 0xFF, 0xBF}},
        {"-_-_", {0xFB, 0xFF, 0xBF}},
        {"-,-,", {0xFB, 0xFF, 0xBF}},
        {"TWFueQ==", {0x4D, 0x61, 0x6E, 0x79}},
        {"TWFuB", {0x4D, 0x61, 0x6E, 0x04}}, // the fifth character's six bits, shifted left by two
        {"QUJD", {0x41, 0x42, 0x43}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bytesOf(Kelvo3Converter::base64Decode(c.text)), c.bytes) << c.text;
    EXPECT_TRUE(Kelvo3Converter::base64Decode("").isEmpty());
}

TEST(Base64, BadTextDecodesWithoutFailing)
{
    // Unknown characters count as 0; lengths are those of the shape rules; nothing is read past the text.
    struct Case {
        std::string text;
        uint32_t length;
    } cases[] = {
        {"=", 1},    {"==", 1},      {"====", 1},     {"T", 1},
        {"!!!!", 3}, {" \t\n\r", 3}, {"TQ==TQ==", 4}, {std::string("\xFF\x80\x00\x01", 4), 3},
        {"A=A=", 2}, {"AAAAA", 4},
    };
    for (const Case& c : cases) {
        const RhpBinary decoded = Kelvo3Converter::base64Decode(OMString(c.text));
        EXPECT_EQ(decoded.getLength(), c.length) << c.text;
    }
    EXPECT_EQ(bytesOf(Kelvo3Converter::base64Decode("!!!!")), (std::vector<uint8_t>{0, 0, 0}));
}

TEST(Base64, RoundTripOfEveryByteValue)
{
    std::vector<uint8_t> all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<uint8_t>(i));
    for (std::size_t n = 0; n <= all.size(); n += 37) {
        const RhpBinary input(all.data(), static_cast<uint32_t>(n));
        for (bool padding : {true, false}) {
            const OMString text = Kelvo3Converter::base64Encode(input, padding);
            EXPECT_EQ(bytesOf(Kelvo3Converter::base64Decode(text)), std::vector<uint8_t>(all.begin(), all.begin() + n));
        }
    }
}

TEST(Base64, DecodeBinaryWritesItsTraceLine)
{
    const RhpBinary input(reinterpret_cast<const uint8_t*>("QUJD"), 4);
    testing::internal::CaptureStdout();
    const RhpBinary decoded = Kelvo3Converter::base64DecodeBinary(input);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "base size: 4 pad1: 0 pad2: 0\n");
    EXPECT_EQ(bytesOf(decoded), (std::vector<uint8_t>{0x41, 0x42, 0x43}));

    const RhpBinary tail(reinterpret_cast<const uint8_t*>("TWE="), 4);
    testing::internal::CaptureStdout();
    EXPECT_EQ(bytesOf(Kelvo3Converter::base64DecodeBinary(tail)), (std::vector<uint8_t>{0x4D, 0x61}));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "base size: 4 pad1: 1 pad2: 1\n");

    testing::internal::CaptureStdout();
    EXPECT_TRUE(Kelvo3Converter::base64DecodeBinary(RhpBinary()).isEmpty());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "base size: 0 pad1: 0 pad2: 0\n");
}
