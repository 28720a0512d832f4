#include "utilities/Kelvo3Converter.h"
#include "utilities/Kelvo3StringFormat.h"
#include "utilities/NumberFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {
const char kUnknownUnit[] = " Error during conversion, Torque Unit unknown";

TORK_UNIT unit(int32_t value)
{
    return static_cast<TORK_UNIT>(value);
}
} // namespace

TEST(Kelvo3Converter, TorqueUnitConversionsBothWays)
{
    struct Case {
        int32_t unit;
        double nm;
        double inUnit;
    } cases[] = {
        {0, 12.5, 12.5},     {1, 10.0, 7.3756},   {2, 10.0, 88.5074}, {3, 9.80665, 1.0},
        {4, 9.80665, 100.0}, {5, 1.0, 141.61192}, {6, 2.5, 25.0},     {7, 1.5, 150.0},
    };
    Kelvo3Converter converter;
    for (const Case& c : cases) {
        EXPECT_NEAR(converter.ConvertTorkValue(unit(c.unit), c.nm), c.inUnit, 1e-9) << c.unit;
        EXPECT_NEAR(converter.ConvertTorkValue2Nm(unit(c.unit), c.inUnit), c.nm, 1e-9) << c.unit;
    }
    EXPECT_EQ(converter.ConvertTorkValue(TORK_UNIT_FTLB, 10.0), 10.0 * 0.73756);
    EXPECT_EQ(converter.ConvertTorkValue(TORK_UNIT_KGM, 1.0), 0.10197162129779283);
}

TEST(Kelvo3Converter, UnknownUnitLogsAndGivesZero)
{
    Kelvo3Converter converter;
    for (int32_t bad : {8, -1, 1000}) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(converter.ConvertTorkValue(unit(bad), 3.0), 0.0);
        EXPECT_EQ(converter.ConvertTorkValue2Nm(unit(bad), 3.0), 0.0);
        EXPECT_EQ(converter.ConvertNbDigits(unit(bad), 4), 4u);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(std::string("ERROR | Kelvo3Converter|L")), std::string::npos) << out;
        EXPECT_NE(out.find(std::string("|ConvertTorkValue|") + kUnknownUnit + "\n"), std::string::npos) << out;
        EXPECT_NE(out.find(std::string("|ConvertTorkValue2Nm|") + kUnknownUnit + "\n"), std::string::npos) << out;
        EXPECT_NE(out.find(std::string("|ConvertNbDigits|") + kUnknownUnit + "\n"), std::string::npos) << out;
    }
    // A known unit logs nothing.
    testing::internal::CaptureStdout();
    converter.ConvertTorkValue(TORK_UNIT_NCM, 1.0);
    converter.ConvertNbDigits(TORK_UNIT_NCM, 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(Kelvo3Converter, DecimalsPerUnit)
{
    struct Case {
        int32_t unit;
        uint32_t nm;
        uint32_t expected;
    } cases[] = {
        {0, 2, 2}, {1, 2, 2}, {2, 0, 0}, {2, 2, 1}, {3, 2, 3}, {4, 0, 0}, {4, 3, 2}, {5, 0, 0},
        {5, 1, 0}, {5, 3, 1}, {6, 0, 0}, {6, 2, 1}, {7, 0, 0}, {7, 1, 0}, {7, 3, 1},
    };
    Kelvo3Converter converter;
    for (const Case& c : cases)
        EXPECT_EQ(converter.ConvertNbDigits(unit(c.unit), c.nm), c.expected) << c.unit << " " << c.nm;
}

TEST(Kelvo3Converter, RoundingAndBitText)
{
    EXPECT_EQ(Kelvo3Converter::roundToDecimals(-0.5, 0), -1.0);
    EXPECT_EQ(Kelvo3Converter::roundToDecimals(0.5, 0), 1.0);
    EXPECT_EQ(Kelvo3Converter::roundToDecimals(2.5, 0), 3.0);
    EXPECT_DOUBLE_EQ(Kelvo3Converter::roundToDecimals(1.234, 2), 1.23);
    EXPECT_DOUBLE_EQ(Kelvo3Converter::roundToDecimals(1250.0, -2), 1300.0);
    EXPECT_DOUBLE_EQ(Kelvo3Converter::floorToDecimals(1.239, 2), 1.23);
    EXPECT_DOUBLE_EQ(Kelvo3Converter::floorToDecimals(-1.231, 2), -1.24);

    EXPECT_EQ(Kelvo3Converter::byteToBitString(0x00), "00000000");
    EXPECT_EQ(Kelvo3Converter::byteToBitString(0xA5), "10100101");
    EXPECT_EQ(Kelvo3Converter::byteToBitString(0x80), "10000000");
    EXPECT_EQ(Kelvo3Converter::byteToBitString(0xFF), "11111111");
}

TEST(NumberFunctions, RoundHalfUpAndDecimalsForMagnitude)
{
    struct Round {
        double value;
        int32_t decimals;
        double expected;
    } rounds[] = {
        {0.0, 3, 0.0},      {1.5, -1, 0.0},           {2.5, 0, 3.0}, {-2.5, 0, -2.0}, {1.25, 1, 1.3}, {-1.25, 1, -1.2},
        {1.2345, 3, 1.235}, {3.14159265, 5, 3.14159}, {7.0, 6, 7.0},
    };
    for (const Round& r : rounds)
        EXPECT_NEAR(roundHalfUpToDecimals(r.value, r.decimals), r.expected, 1e-12) << r.value << " " << r.decimals;

    struct Magnitude {
        double value;
        uint32_t decimals;
    } magnitudes[] = {
        {0.0, 2}, {5.0, 3}, {10.0, 2}, {999.9, 1}, {1000.0, 0}, {-3.0, 2}, {std::nan(""), 0},
    };
    for (const Magnitude& m : magnitudes)
        EXPECT_EQ(decimalsForMagnitude(m.value), m.decimals) << m.value;
}

TEST(NumberFunctions, EnumRangeAndTolerances)
{
    EXPECT_FALSE(isInEnumRange(-1, 8, 8, "TORK_UNIT"));
    EXPECT_TRUE(isInEnumRange(-1, 8, 0, "TORK_UNIT"));
    EXPECT_TRUE(isInEnumRange(-1, 8, 7, "TORK_UNIT"));
    EXPECT_FALSE(isInEnumRange(-1, 8, -1, "TORK_UNIT"));
    EXPECT_TRUE(isInEnumRange(-2, 15, -1, "Enum_CONTROL"));

    const double t = 1e-7;
    EXPECT_TRUE(isAlmostEqual(1.0, 1.0 + 5e-8, t));
    EXPECT_FALSE(isAlmostEqual(1.0, 1.0 + 2e-7, t));
    EXPECT_FALSE(isGreaterThan(1.0 + 5e-8, 1.0, t));
    EXPECT_TRUE(isGreaterThan(1.0 + 2e-7, 1.0, t));
    EXPECT_TRUE(isGreaterOrEqual(1.0 - 5e-8, 1.0, t));
    EXPECT_FALSE(isGreaterOrEqual(1.0 - 2e-7, 1.0, t));
    EXPECT_TRUE(isLowerThan(1.0, 1.0 + 2e-7, t));
    EXPECT_FALSE(isLowerThan(1.0, 1.0 + 5e-8, t));
    EXPECT_TRUE(isLowerOrEqual(1.0 + 5e-8, 1.0, t));
    EXPECT_FALSE(isLowerOrEqual(1.0 + 2e-7, 1.0, t));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(isAlmostEqual(nan, 1.0, t));
    EXPECT_FALSE(isLowerOrEqual(nan, 1.0, t));
    EXPECT_FALSE(isGreaterOrEqual(nan, 1.0, t));
}

TEST(Kelvo3StringFormat, FormatNumberInFixedWidth)
{
    struct Case {
        double value;
        uint32_t decimals;
        int32_t width;
        const char* expected;
    } cases[] = {
        {3.14159, 2, 6, "003.14"}, {-3.5, 3, 6, "-3.500"},   {123456.7, 2, 4, "0000"},
        {9.999, 2, 4, "0000"}, // rounding needs 10.00
        {5.0, 0, 0, ""},           {5.0, 3, -2, ""},         {42.0, 5, 3, "042"},
        {-0.0, 1, 4, "-0.0"},      {7.25, 9, 8, "7.250000"}, {123456789.0, 0, 9, "123456789"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Kelvo3StringFormat::formatNumber(c.value, c.decimals, c.width), c.expected)
            << c.value << " " << c.decimals << " " << c.width;
}

TEST(Kelvo3StringFormat, PaddingAndLeadingZeros)
{
    OMString text("42");
    Kelvo3StringFormat::padLeft(text, 5);
    EXPECT_EQ(text, "   42");
    Kelvo3StringFormat::padLeft(text, 3);
    EXPECT_EQ(text, "   42");

    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"000.5", "  0.5"}, {"0042", "  42"}, {"0000", "   0"}, {".5", ".5"},
        {"", ""},           {"0", "0"},       {"7", "7"},       {"0.0", "0.0"},
    };
    for (const Case& c : cases) {
        OMString t(c.in);
        Kelvo3StringFormat::blankLeadingZeros(t);
        EXPECT_EQ(t, c.out) << c.in;
    }
}

TEST(Kelvo3StringFormat, Replace)
{
    struct Case {
        const char* text;
        const char* pattern;
        const char* replacement;
        bool all;
        const char* expected;
    } cases[] = {
        {"a&b&c", "&", "&amp;", false, "a&amp;b&c"},
        {"a&b&c", "&", "&amp;", true, "a&amp;b&amp;c"},
        {"<x>", "<", "&lt;", true, "&lt;x>"},
        {"aaa", "aa", "b", true, "ba"},
        {"abc", "", "x", true, "abc"},
        {"abc", "z", "x", true, "abc"},
        {"abab", "ab", "", true, ""},
    };
    for (const Case& c : cases) {
        OMString t(c.text);
        Kelvo3StringFormat::replace(t, c.pattern, c.replacement, c.all);
        EXPECT_EQ(t, c.expected) << c.text << " " << c.pattern;
    }
}

TEST(Kelvo3StringFormat, PrintToBufferReportsTheFullLength)
{
    char buffer[4];
    EXPECT_EQ(Kelvo3StringFormat::printToBuffer(buffer, sizeof buffer, "%d-%s", 12, "abc"), 6);
    EXPECT_STREQ(buffer, "12-");
}
