#include "utilities/EvolutiveTUID.h"

#include <gtest/gtest.h>

TEST(EvolutiveTUID, EncodeAndDecode)
{
    struct Case {
        int32_t unit, group, tool;
        uint32_t encoded;
        bool plain;
        int32_t decodedGroup, decodedTool;
    } cases[] = {
        {3, 2, 1, 0x03010203u, false, 2, 1},           {3, 0, -1, 3u, true, -1, -1},
        {5, 0, 0, 0x02000005u, false, -1, 0},          {7, 4, -1, 0x01000407u, false, 4, -1},
        {255, 255, 255, 0x03FFFFFFu, false, 255, 255}, {0, -3, -1, 0u, true, -1, -1},
    };
    for (const Case& c : cases) {
        const int32_t value = encodeEvolutiveTUID(c.unit, c.group, c.tool);
        EXPECT_EQ(static_cast<uint32_t>(value), c.encoded) << c.unit << "/" << c.group << "/" << c.tool;
        int32_t unit = 0, group = 0, tool = 0;
        bool plain = !c.plain;
        EXPECT_TRUE(decodeEvolutiveTUIDWithForm(value, unit, group, tool, plain));
        EXPECT_EQ(unit, c.unit);
        EXPECT_EQ(group, c.decodedGroup);
        EXPECT_EQ(tool, c.decodedTool);
        EXPECT_EQ(plain, c.plain);
        EXPECT_EQ(getEvolutiveGroup(value), c.decodedGroup);
        EXPECT_EQ(getEvolutiveTool(value), c.decodedTool);
        EXPECT_EQ(hasEvolutiveGroup(value), c.decodedGroup >= 0 ? 1 : 0);
    }
}

TEST(EvolutiveTUID, PlainInvalidAndUnmaskedValues)
{
    int32_t unit = 0, group = 0, tool = 0;
    bool plain = false;
    EXPECT_TRUE(decodeEvolutiveTUIDWithForm(-1, unit, group, tool, plain));
    EXPECT_EQ(unit, -1);
    EXPECT_TRUE(plain);
    EXPECT_EQ(group, -1);
    EXPECT_EQ(tool, -1);

    EXPECT_FALSE(decodeEvolutiveTUIDWithForm(0x04000001, unit, group, tool, plain));
    EXPECT_EQ(unit, 0x04000001);
    EXPECT_FALSE(plain);
    EXPECT_EQ(group, -1);
    EXPECT_FALSE(decodeEvolutiveTUID(static_cast<int32_t>(0xFE000000u), unit, group, tool));
    EXPECT_EQ(unit, static_cast<int32_t>(0xFE000000u));
    EXPECT_TRUE(decodeEvolutiveTUID(static_cast<int32_t>(0xFF000123u), unit, group, tool));
    EXPECT_EQ(unit, static_cast<int32_t>(0xFF000123u));

    // A negative unit is kept as it is; parts above 255 spill into the neighbouring bits.
    EXPECT_EQ(encodeEvolutiveTUID(-1, 2, 3), -1);
    EXPECT_EQ(static_cast<uint32_t>(encodeEvolutiveTUID(300, 0, -1)), 300u);
    EXPECT_EQ(static_cast<uint32_t>(encodeEvolutiveTUID(1, 256, -1)), 0x01010001u);
    EXPECT_EQ(static_cast<uint32_t>(encodeEvolutiveTUID(0x7FFFFFFF, 1, 1)), 0x7FFFFFFFu + 0x03010100u);

    EXPECT_EQ(static_cast<uint32_t>(addToEvolutiveTUID(3, true, 2)), 0x01000203u);
    EXPECT_EQ(static_cast<uint32_t>(addToEvolutiveTUID(0x01000203, false, 1)), 0x03010203u);
}

TEST(EvolutiveTUID, PartsAndBase)
{
    EXPECT_EQ(getEvolutiveTUIdBase(0x00000123), 0x23);
    EXPECT_EQ(getEvolutiveTUIdBase(0x03010203), 3);
    EXPECT_EQ(getEvolutiveTUIdBase(0x05000001), 0x05000001);
    EXPECT_EQ(getEvolutiveTUIdBase(-1), -1);
    EXPECT_EQ(getEvolutivePart(0x00000203, true), 2);
    EXPECT_EQ(getEvolutivePart(0x00450203, false), 0x45);
    EXPECT_EQ(getEvolutiveGroup(0x00000203), -1);
    EXPECT_EQ(getEvolutiveTool(0x01450203), -1);
    EXPECT_EQ(hasEvolutiveGroup(0x00000203), 0);
}
