// The JSON value form of every attribute kind, as the attribute writer sets it in the object being written.
#include "base/VString.h"
#include "framework/OMList.h"
#include "serialization/json/AttributesSerializerForJSON.h"
#include "base/RhpBinary.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// Adds the values in the order given. The narrow types are named at the call, as in
// listOf<int8_t>({-128, 127}), because the compiler would otherwise deduce int from the literals
// and another overload would be tested.
template <typename T>
OMList<T> listOf(std::initializer_list<T> values)
{
    OMList<T> list;
    for (const T& value : values)
        list.add(value);
    return list;
}

RhpBinary bytes(std::initializer_list<uint8_t> values)
{
    // The values go through a vector because RhpBinary is built here from a pointer and a length.
    const std::vector<uint8_t> v(values);
    return RhpBinary(v.data(), static_cast<uint32_t>(v.size()));
}

// Passed by address to the array overloads, together with a tab character. Neither leaves a trace
// in the expected JSON, which has no white space between elements.
const int kBefore = 1;

} // namespace

TEST(JSONAttributeWriter, EveryKindHasItsValueText)
{
    // Keeps the table rows short; each one calls a single overload of this writer.
    typedef AttributesSerializerForJSON W;
    const int16_t i16s[] = {-1, 2};
    // Real numbers are expected with six decimals and an exponent of at least three digits, so
    // -0.25 becomes -2.500000e-001. The number passed after a real value or its count varies
    // between 0 and 3 in the rows below, and the expected form stays the same.
    const float floats[] = {1.5f, -0.25f};
    const uint16_t u16s[] = {65535, 0};
    const int32_t i32s[] = {1, -2, 3};
    // The largest 32-bit value would come out as -1 if it passed through a signed type.
    const uint32_t u32s[] = {4294967295u};
    const uint8_t boolBytes[] = {1, 0, 7};
    const double doubles[] = {1e100};
    // The smallest 64-bit value has no positive counterpart in its type, so code that negates it
    // before writing the digits would overflow.
    const int64_t i64s[] = {std::numeric_limits<int64_t>::min()};
    // 2^64 - 1 cannot be held exactly by a double, so a detour through one would change the last
    // digits.
    const uint64_t u64s[] = {std::numeric_limits<uint64_t>::max()};
    // Letters stored as int8_t must come out as the numbers 65 and 66, not as characters.
    const int8_t letters[] = {'A', 'B'};
    const uint8_t u8s[] = {0, 255};
    const OMString withZero("a\0b", 3);
    // A row holds a label for failure messages, a call that writes one attribute named "v", and
    // the expected text of the value alone. The loop at the end adds the braces and the name. A
    // new attribute kind needs one more row and no other change.
    struct Case {
        const char* what;
        std::function<bool(W&)> write;
        const char* text;
    } cases[] = {
        {"bool", [](W& w) { return w.serializeAttribute(0, "v", true); }, "true"},
        {"int16", [](W& w) { return w.serializeAttribute(0, "v", int16_t(-300)); }, "-300"},
        {"uint16", [](W& w) { return w.serializeAttribute(0, "v", uint16_t(60000)); }, "60000"},
        {"int32", [](W& w) { return w.serializeAttribute(0, "v", int32_t(-5)); }, "-5"},
        {"uint32", [](W& w) { return w.serializeAttribute(0, "v", uint32_t(4000000000u)); }, "4000000000"},
        {"int64", [](W& w) { return w.serializeAttribute(0, "v", std::numeric_limits<int64_t>::min()); },
         "-9223372036854775808"},
        {"uint64", [](W& w) { return w.serializeAttribute(0, "v", std::numeric_limits<uint64_t>::max()); },
         "18446744073709551615"},
        {"float", [](W& w) { return w.serializeAttribute(0, "v", 0.1f, 2); }, "1.000000e-001"},
        {"double", [](W& w) { return w.serializeAttribute(0, "v", 1.5, 2); }, "1.500000e+000"},
        {"OMString", [](W& w) { return w.serializeAttribute(0, "v", OMString("a\"b")); }, "\"a\\\"b\""},
        {"OMString with a zero", [&](W& w) { return w.serializeAttribute(0, "v", withZero); }, "\"a\\u0000b\""},
        {"RhpBinary",
         [](W& w) {
             // Three bytes fill four base64 characters exactly, so no padding follows.
             return w.serializeAttribute(0, "v", bytes({1, 2, 3}));
         },
         "\"AQID\""},
        {"RhpBinary padded",
         [](W& w) {
             // Two bytes leave the last group one character short, which gives a single "=". The
             // slashes are expected as they are, though JSON would also allow them to be escaped.
             return w.serializeAttribute(0, "v", bytes({255, 255}));
         },
         "\"//8=\""},
        {"empty RhpBinary", [](W& w) { return w.serializeAttribute(0, "v", RhpBinary()); }, "\"\""},
        {"int16 array", [&](W& w) { return w.serializeAttribute(0, "v", i16s, 2, &kBefore, '\t'); }, "[-1,2]"},
        {"float array", [&](W& w) { return w.serializeAttribute(0, "v", floats, 2, 3, &kBefore, '\t'); },
         "[1.500000e+000,-2.500000e-001]"},
        {"int8", [](W& w) { return w.serializeAttribute(0, "v", static_cast<int8_t>(0xFF)); }, "-1"},
        {"uint8", [](W& w) { return w.serializeAttribute(0, "v", uint8_t(255)); }, "255"},
        {"uint16 array", [&](W& w) { return w.serializeAttribute(0, "v", u16s, 2, &kBefore, '\t'); }, "[65535,0]"},
        {"int32 array", [&](W& w) { return w.serializeAttribute(0, "v", i32s, 3, &kBefore, '\t'); }, "[1,-2,3]"},
        {"uint32 array", [&](W& w) { return w.serializeAttribute(0, "v", u32s, 1, &kBefore, '\t'); }, "[4294967295]"},
        {"bool array from bytes",
         [&](W& w) {
             return w.serializeAttribute(0, "v", reinterpret_cast<const bool*>(boolBytes), 3, &kBefore, '\t');
         },
         "[true,false,true]"},
        {"double array", [&](W& w) { return w.serializeAttribute(0, "v", doubles, 1, 2, &kBefore, '\t'); },
         "[1.000000e+100]"},
        {"int64 array", [&](W& w) { return w.serializeAttribute(0, "v", i64s, 1, &kBefore, '\t'); },
         "[-9223372036854775808]"},
        {"uint64 array", [&](W& w) { return w.serializeAttribute(0, "v", u64s, 1, &kBefore, '\t'); },
         "[18446744073709551615]"},
        {"letters as int8 array", [&](W& w) { return w.serializeAttribute(0, "v", letters, 2, &kBefore, '\t'); },
         "[65,66]"},
        {"uint8 array", [&](W& w) { return w.serializeAttribute(0, "v", u8s, 2, &kBefore, '\t'); }, "[0,255]"},
        {"empty array", [&](W& w) { return w.serializeAttribute(0, "v", i32s, 0, &kBefore, '\t'); }, "[]"},
        {"list of bool",
         [](W& w) {
             // Elements are written as the words true and false, as for a single bool, not as 1
             // and 0.
             return w.serializeAttribute(0, "v", listOf<bool>({true, false}));
         },
         "[true,false]"},
        {"list of int8",
         [](W& w) {
             // Both ends of the range, written as signed decimal numbers.
             return w.serializeAttribute(0, "v", listOf<int8_t>({-128, 127}));
         },
         "[-128,127]"},
        {"list of uint8", [](W& w) { return w.serializeAttribute(0, "v", listOf<uint8_t>({255})); }, "[255]"},
        {"list of int16", [](W& w) { return w.serializeAttribute(0, "v", listOf<int16_t>({-32768})); }, "[-32768]"},
        {"list of int64",
         [](W& w) {
             return w.serializeAttribute(0, "v", listOf<int64_t>({-1, 1}));
         },
         "[-1,1]"},
        {"list of uint16", [](W& w) { return w.serializeAttribute(0, "v", listOf<uint16_t>({7})); }, "[7]"},
        {"list of uint64", [](W& w) { return w.serializeAttribute(0, "v", listOf<uint64_t>({8})); }, "[8]"},
        {"list of int32",
         [](W& w) {
             // The same three values appear as a plain array, as a list and as a vector, and the
             // expected text is the same for all three.
             return w.serializeAttribute(0, "v", listOf<int32_t>({1, -2, 3}));
         },
         "[1,-2,3]"},
        {"list of float", [](W& w) { return w.serializeAttribute(0, "v", listOf<float>({0.5f}), 1); },
         "[5.000000e-001]"},
        {"list of uint32", [](W& w) { return w.serializeAttribute(0, "v", listOf<uint32_t>({9})); }, "[9]"},
        {"list of double", [](W& w) { return w.serializeAttribute(0, "v", listOf<double>({-2.5}), 1); },
         "[-2.500000e+000]"},
        {"list of RhpBinary", [](W& w) { return w.serializeAttribute(0, "v", listOf<RhpBinary>({bytes({1})})); },
         "[\"AQ==\"]"},
        {"empty list", [](W& w) { return w.serializeAttribute(0, "v", OMList<int32_t>()); }, "[]"},
        {"unsigned long", [](W& w) { return w.serializeAttributeULong(0, "v", 4294967295ul); }, "4294967295"},
        {"vector of bool",
         [](W& w) {
             // std::vector<bool> packs its elements into bits and has no bool array to point at,
             // so it cannot be passed on to the code for plain arrays.
             return w.serializeAttribute(0, "v", std::vector<bool>{false, true});
         },
         "[false,true]"},
        {"vector of int8", [](W& w) { return w.serializeAttribute(0, "v", std::vector<int8_t>{-1}); }, "[-1]"},
        {"vector of uint8", [](W& w) { return w.serializeAttribute(0, "v", std::vector<uint8_t>{200}); }, "[200]"},
        {"vector of int16", [](W& w) { return w.serializeAttribute(0, "v", std::vector<int16_t>{-2}); }, "[-2]"},
        {"vector of int64", [](W& w) { return w.serializeAttribute(0, "v", std::vector<int64_t>{-3}); }, "[-3]"},
        {"vector of uint16", [](W& w) { return w.serializeAttribute(0, "v", std::vector<uint16_t>{4}); }, "[4]"},
        {"vector of uint64", [](W& w) { return w.serializeAttribute(0, "v", std::vector<uint64_t>{5}); }, "[5]"},
        {"vector of int32",
         [](W& w) {
             return w.serializeAttribute(0, "v", std::vector<int32_t>{1, -2, 3});
         },
         "[1,-2,3]"},
        {"vector of float", [](W& w) { return w.serializeAttribute(0, "v", std::vector<float>{2.0f}, 0); },
         "[2.000000e+000]"},
        {"vector of uint32", [](W& w) { return w.serializeAttribute(0, "v", std::vector<uint32_t>{6}); }, "[6]"},
        {"vector of double", [](W& w) { return w.serializeAttribute(0, "v", std::vector<double>{-0.0}, 0); },
         "[-0.000000e+000]"},
        {"vector of RhpBinary",
         [](W& w) {
             // An empty binary in a collection is written as an empty string and keeps its place,
             // so the number of elements can be recovered when reading.
             return w.serializeAttribute(0, "v", std::vector<RhpBinary>{bytes({1, 2, 3}), RhpBinary()});
         },
         "[\"AQID\",\"\"]"},
        {"standard string", [](W& w) { return w.serializeAttribute(0, "v", std::string("std")); }, "\"std\""},
        {"vector of standard strings",
         [](W& w) {
             return w.serializeAttribute(0, "v", std::vector<std::string>{"a", "b"});
         },
         "[\"a\",\"b\"]"},
        {"VString", [](W& w) { return w.serializeAttribute(0, "v", Veltrane::VString("v\\s")); }, "\"v\\\\s\""},
        {"vector of VString",
         [](W& w) {
             // Each element gets its own quotes, and the empty one still appears as a pair of
             // quotes after the comma.
             return w.serializeAttribute(0, "v", std::vector<Veltrane::VString>{"x", ""});
         },
         "[\"x\",\"\"]"},
        {"empty vector", [](W& w) { return w.serializeAttribute(0, "v", std::vector<std::string>()); }, "[]"},
    };
    for (const Case& c : cases) {
        // A new writer for each row, because an earlier "v" would otherwise already be in the
        // object.
        W writer;
        EXPECT_TRUE(c.write(writer)) << c.what;
        // The whole object is compared, so a stray space, a second member or a missing brace fails
        // as well as a wrong value.
        EXPECT_EQ(writer.getAttributeObject().text(), std::string("{\"v\":") + c.text + "}") << c.what;
        // The status must still be good after the write, in addition to the true returned by the
        // call itself.
        EXPECT_TRUE(writer.getStatus()) << c.what;
    }
}

TEST(JSONAttributeWriter, ANameWrittenAgainKeepsItsPlaceAndTakesTheNewValue)
{
    AttributesSerializerForJSON writer;
    writer.serializeAttribute(1, "uiCurveNb", uint32_t(5));
    writer.serializeAttribute(2, "uiTUId", uint32_t(1));
    // The same name with another attribute number, 9 instead of 1: the value 5 is replaced by 7,
    // and the member stays ahead of uiTUId.
    writer.serializeAttribute(9, "uiCurveNb", uint32_t(7));
    EXPECT_EQ(writer.getAttributeObject().text(), "{\"uiCurveNb\":7,\"uiTUId\":1}");
    // The attribute number plays no part: one number, two names give two members.
    writer.serializeAttribute(2, "sOther", std::string("x"));
    // Number 2 was used for both uiTUId and sOther, yet both are there beside uiCurveNb, which
    // makes three.
    EXPECT_EQ(writer.getAttributeObject().getCount(), 3u);
}

TEST(JSONAttributeWriter, StatusAndObjectAccessors)
{
    AttributesSerializerForJSON writer;
    EXPECT_TRUE(writer.getStatus());
    writer.setStatus(false);
    // A write that follows does not set the status back to true, so a failure noted once stays
    // visible until setStatus is called again.
    writer.serializeAttribute(0, "b", true);
    EXPECT_FALSE(writer.getStatus());
    JSONObject replacement;
    // The value is given as finished JSON text: "1" appears in the result as the number 1, without
    // quotes.
    replacement.set("x", "1");
    // The new object takes the place of the old one with its member "b"; later writes are added to
    // what the replacement already holds, so "y" follows "x".
    writer.setAttributeObject(replacement);
    writer.serializeAttribute(0, "y", int32_t(2));
    // Reads through a const reference so that the accessor is also checked for writers that may
    // not be changed.
    const AttributesSerializerForJSON& constWriter = writer;
    EXPECT_EQ(constWriter.getAttributeObject().text(), "{\"x\":1,\"y\":2}");
}
