// The JSON text layer: objects and their members, parse statuses, array splitting, value kinds and the value
// texts of numbers and strings, and their conversions back.
#include "serialization/json/JSONObject.h"
#include "serialization/json/JSONScanner.h"
#include "serialization/json/JSONValueText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::string> namesOf(const JSONObject& object)
{
    std::vector<std::string> names;
    for (const JSONMember& member : object.getMembers())
        names.push_back(member.name);
    return names;
}

std::vector<std::string> split(const std::string& text, bool* ok = nullptr)
{
    std::vector<std::string> elements{"stale"};
    const bool split = JSONScanner::splitArray(text.data(), text.size(), elements);
    if (ok != nullptr)
        *ok = split;
    return elements;
}

template <typename T>
bool scans(const std::string& text, T& value)
{
    return JSONValueText::toNumber(text, value);
}

} // namespace

TEST(JSONText, MembersComeInDocumentOrderWithTheirValuesAsWritten)
{
    const std::string text = " {\"zeta\" : 1 ,\"alpha\":\"a\\\"b\\n\",\t\"obj\":{\"k\": [1, 2]} ,\"nil\":null,"
                             "\"yes\":true,\"no\":false,\"real\":-1.5e+003,\"list\":[ \"x\" ]}";
    const JSONObject object = JSONObject::parse(text);
    EXPECT_EQ(object.getStatus(), JSONScanner::STATUS_OK);
    EXPECT_EQ(namesOf(object), (std::vector<std::string>{"zeta", "alpha", "obj", "nil", "yes", "no", "real", "list"}));
    const std::vector<std::string> values = {"1",    "\"a\\\"b\\n\"", "{\"k\": [1, 2]}", "null",
                                             "true", "false",         "-1.5e+003",       "[ \"x\" ]"};
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(object.getMembers()[i].value, values[i]) << i;
    ASSERT_NE(object.find("obj"), nullptr);
    EXPECT_EQ(JSONObject::parse(*object.find("obj")).getMembers()[0].value, "[1, 2]");
    EXPECT_EQ(object.find("Zeta"), nullptr);
}

TEST(JSONText, ParseStatusesAndWhatIsKeptBeforeAFault)
{
    struct Case {
        std::string text;
        int status;
        std::vector<std::string> names;
    } cases[] = {
        {"{}", 0, {}},
        {"{\"a\":1}garbage after", 0, {"a"}},
        {"{\"a\":1,\"b\":2,\"a\":3,\"c\":{\"a\":4,\"a\":5}}", 2, {"a", "b", "c"}},
        {"{\"a\":{\"x\":1,\"x\":2}}", 0, {"a"}},
        {"", 1, {}},
        {"   ", 1, {}},
        {"[1]", 1, {}},
        {"\"text\"", 1, {}},
        {"{", 1, {}},
        {"{\"a\"}", 1, {}},
        {"{\"a\":}", 1, {}},
        {"{\"a\":x}", 1, {}},
        {"{a:1}", 1, {}},
        {"{\"\":1}", 1, {}},
        {"{\"a\":1 \"b\":2}", 1, {"a"}},
        {"{\"a\":1,\"b\":2", 1, {"a", "b"}},
        {"{\"a\":1,\"a\":2,}", 1, {"a"}},
        {"{\"a\":1,\"b\":\"open", 3, {"a"}},
        {"{\"a\":{\"b\":}}", 3, {}},
        {"{\"a\":[1,2,}", 3, {}},
        {"{\"a\":1e999}", 3, {}},
        {"{\"a\":tru}", 3, {}},
        {"{\"a\":\"raw \x01 control\"}", 3, {}},
        {"{\"a\":\"bad \xE9 byte\"}", 3, {}},
        {"{\"a\":-}", 3, {}},
    };
    for (const Case& c : cases) {
        const JSONObject object = JSONObject::parse(c.text);
        EXPECT_EQ(object.getStatus(), c.status) << c.text;
        EXPECT_EQ(namesOf(object), c.names) << c.text;
    }
    EXPECT_EQ(JSONObject::parse(nullptr, 0).getStatus(), JSONScanner::STATUS_SYNTAX_FAULT);
    // The length bounds the text: a complete object cut short is a fault.
    const std::string whole = "{\"a\":1}";
    EXPECT_EQ(JSONObject::parse(whole.data(), whole.size() - 1).getStatus(), JSONScanner::STATUS_SYNTAX_FAULT);
}

TEST(JSONText, ArraysSplitIntoElementTextsOrNothing)
{
    bool ok = false;
    EXPECT_EQ(split("[1, \"a\\\"b\" ,{\"x\":[2]},[] ,null,-2.5e-001,true]", &ok),
              (std::vector<std::string>{"1", "\"a\\\"b\"", "{\"x\":[2]}", "[]", "null", "-2.5e-001", "true"}));
    EXPECT_TRUE(ok);
    EXPECT_EQ(split(" [ ] ", &ok), std::vector<std::string>{});
    EXPECT_TRUE(ok);
    for (const char* bad : {"[1,]", "[1,2", "{}", "5", "", "[\"x]", "[1 2]", "[[1],[2,]]"}) {
        EXPECT_EQ(split(bad, &ok), std::vector<std::string>{}) << bad;
        EXPECT_FALSE(ok) << bad;
    }
    // A deep array is checked without exhausting anything.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_EQ(split(deep, &ok).size(), 1u);
    EXPECT_TRUE(ok);
}

TEST(JSONText, KindsOfValueTexts)
{
    struct Case {
        const char* text;
        JSONValueText::Kind kind;
    } cases[] = {{"\"x\"", JSONValueText::KIND_TEXT},    {" -1", JSONValueText::KIND_NUMBER},
                 {"7", JSONValueText::KIND_NUMBER},      {"{}", JSONValueText::KIND_OBJECT},
                 {"\n[", JSONValueText::KIND_ARRAY},     {"true", JSONValueText::KIND_BOOLEAN},
                 {"false", JSONValueText::KIND_BOOLEAN}, {"null", JSONValueText::KIND_NULL},
                 {"tru", JSONValueText::KIND_INVALID},   {"nul", JSONValueText::KIND_INVALID},
                 {"", JSONValueText::KIND_INVALID},      {"+1", JSONValueText::KIND_INVALID},
                 {"x", JSONValueText::KIND_INVALID}};
    for (const Case& c : cases)
        EXPECT_EQ(JSONValueText::kindOf(c.text), c.kind) << c.text;
}

TEST(JSONText, ObjectMembersAreReplacedInPlaceAndPrintedCompactly)
{
    JSONObject object;
    EXPECT_EQ(object.text(), "{}");
    object.set("uiCurveNb", "5");
    object.set("uiTUId", "1");
    object.set("uiCurveNb", "7");
    EXPECT_EQ(object.text(), "{\"uiCurveNb\":7,\"uiTUId\":1}");
    object.append("uiTUId", "2");
    EXPECT_EQ(object.text(), "{\"uiCurveNb\":7,\"uiTUId\":1,\"uiTUId\":2}");
    EXPECT_EQ(*object.find("uiTUId"), "1");
    // Names are written as JSON strings, so that any name reads back.
    JSONObject odd;
    odd.set("a\"b", "1");
    EXPECT_EQ(odd.text(), "{\"a\\\"b\":1}");
    EXPECT_EQ(namesOf(JSONObject::parse(odd.text())), std::vector<std::string>{"a\"b"});
}

TEST(JSONText, IntegerTexts)
{
    EXPECT_EQ(JSONValueText::numberText(int32_t(-5)), "-5");
    EXPECT_EQ(JSONValueText::numberText(uint8_t(255)), "255");
    EXPECT_EQ(JSONValueText::numberText(static_cast<int8_t>(0xFF)), "-1");
    EXPECT_EQ(JSONValueText::numberText(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(JSONValueText::numberText(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(JSONValueText::numberText(uint32_t(4294967295u)), "4294967295");
    EXPECT_EQ(JSONValueText::numberText(int16_t(-32768)), "-32768");
    EXPECT_EQ(JSONValueText::numberText(true), "true");
    EXPECT_EQ(JSONValueText::numberText(false), "false");
}

TEST(JSONText, RealTextsKeepSixDecimalsAndThreeExponentDigitsAndLoseNothing)
{
    struct Case {
        double value;
        const char* text;
    } doubles[] = {
        {1.5, "1.500000e+000"},
        {0.0, "0.000000e+000"},
        {-0.0, "-0.000000e+000"},
        {-0.00025, "-2.500000e-004"},
        {1e100, "1.000000e+100"},
        {123456789.0, "1.23456789e+008"},
        {1.23456789, "1.23456789e+000"},
        {DBL_MAX, "1.7976931348623157e+308"},
        {0.1, "1.000000e-001"},
        {1.0 / 3.0, "3.333333333333333e-001"},
        {5e-324, "4.940656e-324"},
        {2.2250738585072009e-308, "2.225073858507201e-308"},
        {std::numeric_limits<double>::infinity(), "\"inf\""},
        {-std::numeric_limits<double>::infinity(), "\"-inf\""},
        {std::nan(""), "\"nan\""},
        {-std::nan(""), "\"nan\""},
    };
    for (const Case& c : doubles)
        EXPECT_EQ(JSONValueText::numberText(c.value), c.text) << c.text;
    struct FloatCase {
        float value;
        const char* text;
    } floats[] = {{0.1f, "1.000000e-001"},
                  {3.14159265f, "3.1415927e+000"},
                  {1.25f, "1.250000e+000"},
                  {FLT_MAX, "3.4028235e+038"},
                  {-std::numeric_limits<float>::infinity(), "\"-inf\""}};
    for (const FloatCase& c : floats)
        EXPECT_EQ(JSONValueText::numberText(c.value), c.text) << c.text;

    // Any finite value reads back exactly.
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        const uint64_t bits = random();
        double d = 0;
        float f = 0;
        std::memcpy(&d, &bits, sizeof d);
        const uint32_t bits32 = static_cast<uint32_t>(bits >> 7);
        std::memcpy(&f, &bits32, sizeof f);
        if (std::isfinite(d)) {
            double back = 0;
            ASSERT_TRUE(scans(JSONValueText::numberText(d), back));
            ASSERT_EQ(back, d) << JSONValueText::numberText(d);
        }
        if (std::isfinite(f)) {
            float back = 0;
            ASSERT_TRUE(scans(JSONValueText::numberText(f), back));
            ASSERT_EQ(back, f) << JSONValueText::numberText(f);
        }
    }
}

TEST(JSONText, NumbersAreReadWithinTheirRangeOnly)
{
    int8_t i8 = 1;
    EXPECT_TRUE(scans("-128", i8));
    EXPECT_EQ(i8, -128);
    EXPECT_FALSE(scans("128", i8));
    EXPECT_FALSE(scans("-129", i8));
    EXPECT_EQ(i8, -128);
    uint8_t u8 = 1;
    EXPECT_TRUE(scans("255", u8));
    EXPECT_EQ(u8, 255);
    EXPECT_FALSE(scans("256", u8));
    EXPECT_FALSE(scans("-1", u8));
    EXPECT_TRUE(scans("-0", u8));
    EXPECT_EQ(u8, 0);
    uint32_t u32 = 9;
    EXPECT_FALSE(scans("-1", u32));
    EXPECT_TRUE(scans("4294967295", u32));
    EXPECT_EQ(u32, 4294967295u);
    EXPECT_FALSE(scans("4294967296", u32));
    EXPECT_TRUE(scans("010", u32));
    EXPECT_EQ(u32, 10u);
    int64_t i64 = 0;
    EXPECT_TRUE(scans("-9223372036854775808", i64));
    EXPECT_EQ(i64, std::numeric_limits<int64_t>::min());
    EXPECT_FALSE(scans("9223372036854775808", i64));
    uint64_t u64 = 0;
    EXPECT_TRUE(scans("18446744073709551615", u64));
    EXPECT_EQ(u64, std::numeric_limits<uint64_t>::max());
    EXPECT_FALSE(scans("18446744073709551616", u64));

    int32_t i32 = 0;
    struct Case {
        const char* text;
        bool read;
        int32_t value;
    } cases[] = {{"  42xyz", true, 42}, {"+7", true, 7},    {"0x1F", true, 31},      {"-0x10", true, -16},
                 {"010", true, 8},      {"0", true, 0},     {"1.9", true, 1},        {"\"12\"", false, 0},
                 {"true", false, 0},    {"null", false, 0}, {"", false, 0},          {"--1", false, 0},
                 {"+-1", false, 0},     {"x1", false, 0},   {"2147483648", false, 0}};
    for (const Case& c : cases) {
        i32 = -99;
        EXPECT_EQ(scans(c.text, i32), c.read) << c.text;
        EXPECT_EQ(i32, c.read ? c.value : -99) << c.text;
    }

    float f = 0;
    EXPECT_TRUE(scans("1.500000e+000", f));
    EXPECT_EQ(f, 1.5f);
    EXPECT_FALSE(scans("1e39", f));
    EXPECT_TRUE(scans("-inf", f));
    EXPECT_TRUE(std::isinf(f) && f < 0);
    double d = 0;
    EXPECT_TRUE(scans("nan", d));
    EXPECT_TRUE(std::isnan(d));
    EXPECT_FALSE(scans("\"1.5\"", d));
    EXPECT_FALSE(scans("1e999", d));
}

TEST(JSONText, StringTextsEscapeWhatJSONNeedsAndReadBackEveryByte)
{
    struct Case {
        std::string value;
        std::string text;
    } cases[] = {
        {"", "\"\""},
        {"a\"b", "\"a\\\"b\""},
        {"\"start", "\"\\\"start\""},
        {"a\\\"b", "\"a\\\\\\\"b\""},
        {"a\\nb", "\"a\\\\nb\""},
        {"ends\\", "\"ends\\\\\""},
        {"line\nfeed\ttab\r\b\f", "\"line\\nfeed\\ttab\\r\\b\\f\""},
        {std::string("zero\0one\x1f", 9), "\"zero\\u0000one\\u001f\""},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\""},
        {"Latin-1 caf\xE9", "\"Latin-1 caf\\u00e9\""},
        {"cut \xE2\x82", "\"cut \\u00e2\\u0082\""},
        {"surrogate \xED\xA0\x80", "\"surrogate \\u00ed\\u00a0\\u0080\""},
        {"del \x7F", "\"del \x7F\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JSONValueText::stringText(c.value), c.text) << c.text;
        EXPECT_EQ(JSONValueText::contentOf(c.text), c.value) << c.text;
        // The document parser takes every text written.
        const JSONObject object = JSONObject::parse("{\"s\":" + c.text + "}");
        EXPECT_EQ(object.getStatus(), 0) << c.text;
    }

    std::string everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte += static_cast<char>(b);
    std::mt19937 random(3);
    for (int i = 0; i < 500; ++i) {
        std::string value;
        for (int n = static_cast<int>(random() % 40); n > 0; --n)
            value += i == 0 ? everyByte[static_cast<std::size_t>(n)] : static_cast<char>(random());
        if (i == 1)
            value = everyByte;
        const std::string text = JSONValueText::stringText(value);
        const JSONObject object = JSONObject::parse("{\"s\":" + text + "}");
        ASSERT_EQ(object.getStatus(), 0) << text;
        ASSERT_EQ(JSONValueText::contentOf(*object.find("s")), value) << text;
    }
}

TEST(JSONText, ContentOfForeignEscapesAndOtherValues)
{
    EXPECT_EQ(JSONValueText::contentOf("\"\\/\\u0041\\u00e9\\u20ac\\ud83d\\ude00\""),
              "/A\xE9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(JSONValueText::contentOf("\"keep \\q and \\u12\""), "keep \\q and \\u12");
    EXPECT_EQ(JSONValueText::contentOf("\"lone \\ud800 high\""), "lone \xED\xA0\x80 high");
    EXPECT_EQ(JSONValueText::contentOf("\"unterminated \\"), "unterminated \\");
    EXPECT_EQ(JSONValueText::contentOf("12"), "12");
    EXPECT_EQ(JSONValueText::contentOf("{\"a\":1}"), "{\"a\":1}");
    EXPECT_EQ(JSONValueText::contentOf(""), "");
}
