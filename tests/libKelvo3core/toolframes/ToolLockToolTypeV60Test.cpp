// The tool type word of interface versions 60 to 62: family, type and all five capability flags, constant bits not
// read back, refusal of values the 6-bit fields cannot hold, and the wrong-size answer of the inherited read.
#include "LogCapture.h"
#include "base/RhpBinary.h"
#include "toolframes/BTFrameToolTypeV60.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tooltypev60test {

typedef std::vector<uint8_t> Bytes;

struct Values {
    uint32_t family;
    uint32_t type;
    bool flags[5]; // same direction, pulse, no sound samples, no display, pulse max-torque algorithm
};

Bytes built(BTFrameToolTypeV60& codec, const Values& v, bool& result)
{
    RhpBinary out;
    out.append(reinterpret_cast<const uint8_t*>("junk"), 4);
    result = codec.build(out, v.family, v.type, v.flags[0], v.flags[1], v.flags[2], v.flags[3], v.flags[4]);
    return Bytes(out.getData(), out.getData() + out.getLength());
}

int32_t read(BTFrameToolTypeV60& codec, const Bytes& record, Values& v)
{
    const RhpBinary in(record.data(), static_cast<uint32_t>(record.size()));
    return codec.extract(in, v.family, v.type, v.flags[0], v.flags[1], v.flags[2], v.flags[3], v.flags[4]);
}

// Words built and read back: every flag in its own bit, the worked example, and the largest fields.
TEST(ToolTypeV60Test, WordsRoundTrip)
{
    struct Case {
        Values values;
        Bytes word;
    };
    const Case cases[] = {
        {{5, 3, {true, true, false, false, false}}, {0x80, 0x45, 0x00, 0xC3}},
        {{0, 0, {false, false, true, false, false}}, {0x80, 0x40, 0x00, 0x08}},
        {{0, 0, {false, false, false, true, false}}, {0x80, 0x40, 0x00, 0x04}},
        {{0, 0, {false, false, false, false, true}}, {0x80, 0x40, 0x00, 0x10}},
        {{63, 63, {true, true, true, true, true}}, {0x80, 0x7F, 0x0F, 0xDF}},
    };
    BTFrameToolTypeV60 codec;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.word));
        bool ok = false;
        EXPECT_EQ(built(codec, c.values, ok), c.word);
        EXPECT_TRUE(ok);
        Values back = {};
        EXPECT_EQ(read(codec, c.word, back), 0);
        EXPECT_EQ(back.family, c.values.family);
        EXPECT_EQ(back.type, c.values.type);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(back.flags[i], c.values.flags[i]) << i;
    }
}

// Family or type above 63 would spill into the neighbouring bits: refused, nothing written.
TEST(ToolTypeV60Test, FieldsAboveSixtyThreeAreRefused)
{
    BTFrameToolTypeV60 codec;
    for (const Values& v : {Values{64, 0, {}}, Values{0, 64, {}}, Values{0xFFFFFFFFu, 1, {}}}) {
        bool ok = true;
        LogCapture log;
        EXPECT_EQ(built(codec, v, ok), Bytes{});
        EXPECT_FALSE(ok);
        EXPECT_TRUE(log.contains("BTFrameToolTypeV60.cpp|L"));
    }
}

// Constant bits are not read; a record of the wrong size gives 8, family 0, type -1 and every flag false.
TEST(ToolTypeV60Test, ReadIgnoresConstantBitsAndRefusesOtherSizes)
{
    BTFrameToolTypeV60 codec;
    Values v = {};
    EXPECT_EQ(read(codec, {0x00, 0x05, 0x00, 0x03}, v), 0);
    EXPECT_EQ(v.family, 5u);
    EXPECT_EQ(v.type, 0u);
    EXPECT_TRUE(v.flags[0]);
    EXPECT_TRUE(v.flags[1]);
    EXPECT_EQ(read(codec, {0xFF, 0xFF, 0xF0, 0xE0}, v), 0);
    EXPECT_EQ(v.family, 63u);
    EXPECT_EQ(v.type, 0x03u);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(v.flags[i]) << i;

    for (const Bytes& wrong : {Bytes{0x80, 0x45, 0x00}, Bytes{0x80, 0x45, 0x00, 0xC3, 0x00}}) {
        Values out = {7, 7, {true, true, true, true, true}};
        LogCapture log;
        EXPECT_EQ(read(codec, wrong, out), 8);
        EXPECT_EQ(out.family, 0u);
        EXPECT_EQ(out.type, 0xFFFFFFFFu);
        for (int i = 0; i < 5; ++i)
            EXPECT_FALSE(out.flags[i]) << i;
        EXPECT_TRUE(log.contains("BTFrameToolTypeV32.cpp|L"));
        EXPECT_TRUE(log.contains(
            "|extract|Data size is not the expected one, aBuffer.getSize()=" + std::to_string(wrong.size()) + "\n"));
    }
}

} // namespace tooltypev60test
