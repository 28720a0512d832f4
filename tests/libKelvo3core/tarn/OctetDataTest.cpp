// The byte buffer of the device layers: value semantics, the conversions' bounds, the dump format.
#include "tarn/OctetData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

OctetData bytes(std::vector<uint8_t> b)
{
    return OctetData(b.data(), static_cast<uint32_t>(b.size()));
}

} // namespace

TEST(OctetDataTest, TextKeepsItsTerminatingZeroAndEveryBufferEndsInZero)
{
    const OctetData text("AB");
    ASSERT_EQ(3u, text.getLength());
    EXPECT_EQ(0, std::memcmp(text.getData(), "AB", 3));
    EXPECT_EQ(OMString("AB"), text.toString());
    // A buffer of raw bytes is still readable as a C string: one 0 beyond its length.
    const OctetData raw = bytes({'x', 'y'});
    EXPECT_EQ(0, raw.getData()[2]);
    EXPECT_EQ(OMString("xy"), raw.toString());
    EXPECT_EQ(OMString(), OctetData().toString());
}

TEST(OctetDataTest, CopiesAndConcatenationsAreDeepAndEmptyBuffersHoldNoStorage)
{
    OctetData a = bytes({1, 2});
    const OctetData b = bytes({3});
    OctetData copy(a);
    copy.getData()[0] = 9;
    EXPECT_EQ(1, a.getData()[0]);
    a = a; // self-assignment keeps the bytes
    EXPECT_EQ(bytes({1, 2}), a);

    EXPECT_TRUE((OctetData() + OctetData()).isEmpty());
    EXPECT_EQ(b, OctetData() + b);
    EXPECT_EQ(a, a + OctetData());
    EXPECT_EQ(bytes({1, 2, 3}), a + b);
    a += b;
    a.append(reinterpret_cast<const uint8_t*>("\x04"), 1);
    EXPECT_EQ(bytes({1, 2, 3, 4}), a);

    a.clear();
    EXPECT_TRUE(a.isEmpty());
    EXPECT_EQ(nullptr, a.getData());
    EXPECT_EQ(nullptr, OctetData(0u).getData());
    EXPECT_EQ(OctetData(), a);
    EXPECT_NE(bytes({1, 2}), bytes({1, 3}));
    EXPECT_NE(bytes({1}), bytes({1, 0}));
}

TEST(OctetDataTest, CopiesAndConversionsNeverReadBeyondTheLength)
{
    const OctetData five = bytes({1, 2, 3, 4, 5});
    uint8_t out[8] = {};
    EXPECT_EQ(2u, five.copyTo(out, 2));
    EXPECT_EQ(0, out[2]);
    EXPECT_EQ(5u, five.copyTo(out));
    EXPECT_EQ(0u, five.copyTo(nullptr, 4));
    EXPECT_EQ(0u, OctetData().copyTo(out));

    struct Case {
        std::vector<uint8_t> in;
        uint16_t u16;
        uint32_t u32;
    };
    // (little-endian machine)
    const Case cases[] = {{{}, 0, 0},
                          {{0x01}, 0, 0},
                          {{0x01, 0x02}, 0x0201, 0},
                          {{0x01, 0x02, 0x03}, 0x0201, 0},
                          {{0x01, 0x02, 0x03, 0x04}, 0x0201, 0x04030201}};
    for (const Case& c : cases) {
        const OctetData d = bytes(c.in);
        EXPECT_EQ(c.u16, d.toUInt16()) << c.in.size();
        EXPECT_EQ(c.u32, d.toUInt32()) << c.in.size();
    }
    const float one = 1.0f;
    EXPECT_EQ(1.0f, OctetData(reinterpret_cast<const uint8_t*>(&one), 4).toFloat());
    EXPECT_EQ(0.0f, bytes({0, 0, 0x80}).toFloat());
}

TEST(OctetDataTest, HexTextAndDumpAreTheGoldenTexts)
{
    EXPECT_EQ(OMString("01ABFF"), bytes({0x01, 0xAB, 0xFF}).toHexString());
    EXPECT_EQ(OMString(), OctetData().toHexString());
    EXPECT_EQ(OMString("Empty OctetData"), OctetData().dump());
    const char* header = "\n     00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F";
    EXPECT_EQ(OMString(header) + "\n0000 01 AB FF \n", bytes({0x01, 0xAB, 0xFF}).dump());
    std::vector<uint8_t> seventeen(17);
    for (uint8_t i = 0; i < 17; ++i)
        seventeen[i] = i;
    EXPECT_EQ(OMString(header) + "\n0000 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F \n0010 10 \n",
              bytes(seventeen).dump());
}
