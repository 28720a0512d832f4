// Number readings of the text fields, as the 64-bit C library reads them, cut to 32 bits.
#include "protocol/PayloadNumbers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

TEST(PayloadNumbers, AtoiReading)
{
    struct Case {
        const char* text;
        int32_t value;
    };
    const Case cases[] = {
        {"42", 42},
        {"  -7x", -7},
        {"+3", 3},
        {"x", 0},
        {"", 0},
        {"\t\n 12", 12},
        {"2147483647", 2147483647},
        {"2147483648", -2147483647 - 1}, // low 32 bits of the 64-bit value
        {"4294967296", 0},
        {"99999999999999999999", -1}, // saturates at the 64-bit maximum
        {"-99999999999999999999", 0}, // 64-bit minimum, low bits 0
        {"- 5", 0},
        {"0x1A", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PayloadNumbers::readInt(c.text), c.value) << c.text;
}

TEST(PayloadNumbers, UnsignedReading)
{
    struct Case {
        const char* text;
        bool read;
        uint32_t value;
    };
    const Case cases[] = {
        {"149", true, 149u},
        {" 7z", true, 7u},
        {"x", false, 0u},
        {"", false, 0u},
        {"-1", true, 4294967295u},
        {"4294967296", true, 0u},
        {"99999999999999999999", true, 4294967295u},
        {"+", false, 0u},
    };
    for (const Case& c : cases) {
        uint32_t value = 0;
        EXPECT_EQ(PayloadNumbers::readUnsigned(c.text, value), c.read) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(PayloadNumbers, AutomaticBaseReading)
{
    struct Case {
        const char* text;
        uint32_t value;
    };
    const Case cases[] = {
        {"10", 10u}, {"0x10", 16u}, {"0X1f", 31u},       {"010", 8u},    {"09", 0u},
        {"0x", 0u},  {"abc", 0u},   {"-1", 4294967295u}, {" 12,3", 12u}, {"0x100000001", 1u},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PayloadNumbers::readAutomaticBase(c.text), c.value) << c.text;
}

// Hostile texts read by each reader as the C library reads them: blanks of every kind, doubled and split signs,
// numbers at and past the edges of 32 and 64 bits, long runs of leading zeros, prefixes without digits and bytes
// that are no ASCII digit.
TEST(PayloadNumbers, HostileTextsReadAsTheCLibraryDoes)
{
    const char* const texts[] = {"",
                                 " ",
                                 "\t\v\f\r\n-3",
                                 "--1",
                                 "+-1",
                                 "-+1",
                                 "- 1",
                                 "+",
                                 "-",
                                 "-0",
                                 "0000000000000000000000000000000000000000042",
                                 "2147483647",
                                 "-2147483648",
                                 "-2147483649",
                                 "4294967295",
                                 "-4294967295",
                                 "-4294967296",
                                 "9223372036854775807",
                                 "9223372036854775808",
                                 "-9223372036854775808",
                                 "-9223372036854775809",
                                 "18446744073709551615",
                                 "18446744073709551616",
                                 "-18446744073709551615",
                                 "-18446744073709551616",
                                 "0x",
                                 "0xg",
                                 "0X7fffffff",
                                 "-0x80000000",
                                 "0x10000000000000000",
                                 "0777",
                                 "08",
                                 "0b101",
                                 "1e5",
                                 "\xC2\xA0"
                                 "5",
                                 "\xD9\xA3",
                                 "7\xFF",
                                 "0x1p-2"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(PayloadNumbers::readInt(text), static_cast<int32_t>(std::atoi(text)));
        unsigned long scanned = 0;
        uint32_t value = 0;
        const bool read = PayloadNumbers::readUnsigned(text, value);
        EXPECT_EQ(read, std::sscanf(text, "%lu", &scanned) == 1);
        if (read) {
            EXPECT_EQ(value, static_cast<uint32_t>(scanned));
        }
        EXPECT_EQ(PayloadNumbers::readAutomaticBase(text), static_cast<uint32_t>(std::strtoul(text, nullptr, 0)));
    }
}
