/*
 * Runs one table of texts through the number readers of MarkupValueText and takes the expected
 * results from strtoll, strtoull, strtof and strtod on the same text. Each text goes through the
 * signed, unsigned, float, double and identity readers, whatever kind of number it looks like. Two
 * direct calls at the end pass a length shorter than the literal to check that reading stops
 * there.
 */
#include "serialization/markup/MarkupValueText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Every number text is read as the C library reads it, whichever way the reader takes.
TEST(MarkupValueText, NumbersReadAsTheCLibraryDoes)
{
    using namespace std::string_literals;
    // Strings and not plain pointers, because some entries hold a zero byte and the s suffix keeps
    // the bytes after it. Those literals are split after the zero, as "\034" would be taken for a
    // single octal escape.
    const std::string texts[] = {
        "0",
        "7",
        "-0",
        "-12",
        "007",
        "42abc",
        " 5",
        "+5",
        "",
        "-",
        "abc",
        "12.5",
        "-3.25",
        "1e5",
        "1.5e-05",
        "1e",
        "0x1A",
        "inf",
        "nan",
        "3.4028236e38",
        "1e-45",
        "999999999999999999",
        "9223372036854775807",
        "9223372036854775808",
        "-9223372036854775808",
        "18446744073709551615",
        "18446744073709551616",
        "123456789012345678901234",
        "-1",
        "2147483648",
        "0.1000000000000000055511151231257827",
        "4294967295",
        "4294967296",
        // Blanks of every kind, doubled and split signs, digits past 18 led by zeros.
        "\t-5",
        "\v7",
        "\r\n 8",
        "--1",
        "+-1",
        "- 1",
        "-+1",
        "0000000000000000000000000000042",
        "-0000000000000000009223372036854775808",
        "-9223372036854775809",
        "99999999999999999",
        "-999999999999999999",
        "1234567890123456789",
        // A zero byte ends the number as it ends the C library's reading; bytes that are no ASCII digit (a no-break
        // space, an Arabic-Indic three, a full-width one) are none.
        "12\0"
        "34"s,
        "\0"
        "5"s,
        "-\0"
        "5"s,
        "\xC2\xA0"
        "5",
        "\xD9\xA3",
        "\xEF\xBC\x91",
        "1\xFF",
        // Floating-point texts at the edges of float and double.
        "0.",
        ".5",
        "-.5",
        "1.e5",
        "1e+",
        "1.17549435e-38",
        "1.4e-45",
        "3.4028235e38",
        "4.9e-324",
        "2.4703282292062327e-324",
        "1.7976931348623157e308",
        "1.7976931348623159e308",
        "1e309",
        "-1e-400",
        "0x1p3",
        "infinity",
        "-0.0e0",
        "00000000000000000000000000000000000000000000000000000000000000001.5",
    };
    for (const std::string& entry : texts) {
        const char* text = entry.c_str();
        const std::size_t length = entry.size();
        // The C library sets errno on a range error but does not clear it on success, so a stale
        // ERANGE from the previous text would spoil the check.
        errno = 0;
        const long long expectedInt = std::strtoll(text, nullptr, 10);
        const bool intInRange = errno != ERANGE;
        // 77 is the result of no text in the table; finding it afterwards shows that a failed read
        // leaves the output untouched.
        int64_t asInt = 77;
        // A text without digits is no failure: "abc" gives true and 0, as strtoll does.
        EXPECT_EQ(MarkupValueText::toInt(text, length, INT64_MIN, INT64_MAX, asInt), intInRange) << text;
        EXPECT_EQ(asInt, intInRange ? expectedInt : 77) << text;
        int64_t asShort = 77;
        // "2147483648" fits 64 bits but not a short, so this second read must return false and
        // leave 77.
        const bool shortInRange = intInRange && expectedInt >= SHRT_MIN && expectedInt <= SHRT_MAX;
        EXPECT_EQ(MarkupValueText::toInt(text, length, SHRT_MIN, SHRT_MAX, asShort), shortInRange) << text;
        EXPECT_EQ(asShort, shortInRange ? expectedInt : 77) << text;

        errno = 0;
        const unsigned long long expectedUInt = std::strtoull(text, nullptr, 10);
        // strtoull accepts a minus and wraps the value without ERANGE, so "-1" would pass as a
        // huge number. The sign is therefore looked for by hand behind the leading blanks; "-0"
        // still counts as in range.
        const char* sign = text;
        while (*sign == ' ' || (*sign >= '\t' && *sign <= '\r'))
            ++sign;
        const bool negative = *sign == '-' && expectedUInt != 0;
        const bool uintInRange = errno != ERANGE && !negative && expectedUInt <= 0xFFFFFFFFull;
        uint64_t asUInt = 77;
        EXPECT_EQ(MarkupValueText::toUInt(text, length, 0xFFFFFFFFull, asUInt), uintInRange) << text;
        EXPECT_EQ(asUInt, uintInRange ? expectedUInt : 77u) << text;

        const float expectedFloat = std::strtof(text, nullptr);
        const float asFloat = MarkupValueText::toFloat(text, length);
        // Comparing the bytes tells -0 from 0, which == would not. NaN is matched by its being
        // unequal to itself, since its bits may differ.
        EXPECT_TRUE(std::memcmp(&asFloat, &expectedFloat, sizeof asFloat) == 0
                    || (asFloat != asFloat && expectedFloat != expectedFloat))
            << text;
        const double expectedDouble = std::strtod(text, nullptr);
        const double asDouble = MarkupValueText::toDouble(text, length);
        EXPECT_TRUE(std::memcmp(&asDouble, &expectedDouble, sizeof asDouble) == 0
                    || (asDouble != asDouble && expectedDouble != expectedDouble))
            << text;
        // The identity reader reports no failure but clamps to 32 bits: "2147483648" gives
        // 2147483647.
        EXPECT_EQ(MarkupValueText::toIdentity(text, length),
                  static_cast<int32_t>(expectedInt < INT32_MIN ? INT32_MIN
                                                               : (expectedInt > INT32_MAX ? INT32_MAX : expectedInt)))
            << text;
    }
    // A value is read only up to its length, never up to a zero byte beyond it.
    int64_t cut = 0;
    EXPECT_TRUE(MarkupValueText::toInt("12345", 2, INT64_MIN, INT64_MAX, cut));
    EXPECT_EQ(cut, 12);
    // 2.5 is exact in a float, so a plain comparison will do; reading on to the 6 would give
    // another value.
    EXPECT_EQ(MarkupValueText::toFloat("2.5678", 3), 2.5f);
}

} // namespace
