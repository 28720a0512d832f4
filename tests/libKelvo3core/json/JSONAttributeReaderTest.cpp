// Reading attribute values back from the members of a parsed JSON object: every kind, missing members,
// members of the wrong kind, numbers out of range and collections longer than their destination.
#include "LogCapture.h"
#include "SerializationTestClasses.h"

#include "base/VString.h"
#include "serialization/json/AttributesUnserializerForJSON.h"
#include "serialization/json/JSONSerializer.h"
#include "serialization/json/JSONUnserializer.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

using namespace SerializationTestPkg;

namespace {

// The array reader takes this by address and also accepts nullptr, as several calls below do.
const int kBeforeEachElement = 1;

AttributesUnserializerForJSON readerOf(const std::string& text)
{
    // The status is checked here because a mistyped test text would otherwise look like missing
    // members later on. The check does not stop the test, so a reader is returned either way.
    const JSONObject object = JSONObject::parse(text);
    EXPECT_EQ(object.getStatus(), 0) << text;
    return AttributesUnserializerForJSON(object);
}

// Holds the values 0 to 255 in order, and with them the zero byte, quote, backslash and control
// characters that need care in JSON text. Appending single characters keeps the zero from ending
// the string.
std::string allBytes()
{
    std::string text;
    for (int b = 0; b < 256; ++b)
        text += static_cast<char>(b);
    return text;
}

// Every kind at its limits, and texts and bytes holding every byte value.
void fillWithExtremes(TestAllKinds& o)
{
    o.bFlag = true;
    o.cLetter = '\xFF';
    o.i8Value = -128;
    o.ui8Value = 255;
    o.i16Value = -32768;
    o.ui16Value = 65535;
    o.iValue = std::numeric_limits<int32_t>::min();
    o.uiValue = 4294967295u;
    o.i64Value = std::numeric_limits<int64_t>::min();
    o.ui64Value = std::numeric_limits<uint64_t>::max();
    // JSON has no number for infinity, so this value needs a form of its own to come back.
    o.rFloat = -std::numeric_limits<float>::infinity();
    o.rDouble = DBL_MAX;
    o.sText = OMString(allBytes());
    o.sStd = "tab\there \"quoted\" back\\slash \xC3\xA9";
    // The length is given because the literal has a zero byte inside: 4 + 1 + 6 = 11 characters.
    // Without it the text would end after "zero".
    o.vsText = Veltrane::VString(std::string("zero\0inside", 11));
    const std::string bytes = allBytes();
    o.binData = RhpBinary(reinterpret_cast<const uint8_t*>(bytes.data()), 256);
    o.ulDate = 4294967295ul;
    o.eMode = MODE_C;
    o.iLevel = -5;
    o.rLimit = 100.0;
    o.i16Array[1] = 32767;
    o.rFloatArray[0] = FLT_MIN;
    // Negative zero compares equal to zero, so the round-trip test looks at its sign bit
    // separately.
    o.rFloatArray[3] = -0.0f;
    o.ui16Array[0] = 65535;
    o.iArray[2] = std::numeric_limits<int32_t>::max();
    o.uiArray[1] = 4294967295u;
    o.bArray[4] = true;
    // The smallest positive double; a conversion that does not handle subnormal numbers would turn
    // it into 0.
    o.rDoubleArray[0] = 5e-324;
    o.rDoubleArray[1] = 1.0 / 3.0;
    o.i64Array[0] = std::numeric_limits<int64_t>::max();
    o.ui64Array[1] = std::numeric_limits<uint64_t>::max();
    o.i8Array[0] = -128;
    o.ui8Array[2] = 255;
    o.cArray[0] = '"';
    o.lBool.add(true);
    o.lInt8.add(-128);
    o.lUInt8.add(255);
    o.lInt16.add(-32768);
    o.lInt64.add(std::numeric_limits<int64_t>::min());
    o.lUInt16.add(65535);
    o.lUInt64.add(std::numeric_limits<uint64_t>::max());
    o.lInt32.add(-1);
    o.lFloat.add(std::numeric_limits<float>::infinity());
    o.lUInt32.add(4294967295u);
    o.lDouble.add(-DBL_MAX);
    // An empty element in front of a full one shows whether empty values keep their place in the
    // list.
    o.lBinary.add(RhpBinary());
    o.lBinary.add(o.binData);
    o.vBool = {true, false, true};
    o.vInt8 = {-128, 127};
    o.vUInt8 = {0, 255};
    o.vInt16 = {-32768};
    o.vInt64 = {std::numeric_limits<int64_t>::min()};
    o.vUInt16 = {65535};
    o.vUInt64 = {std::numeric_limits<uint64_t>::max()};
    // Left empty so that an array without elements is covered as well.
    o.vInt32 = {};
    o.vFloat = {3.14159265f, -0.0f};
    o.vUInt32 = {4294967295u};
    o.vDouble = {0.1, 1e-300};
    o.vBinary = {RhpBinary(), o.binData};
    // The comma inside the second text would split it in two if elements were separated without
    // regard to quotes.
    o.vStd = {"", "a,b", allBytes()};
    o.vVString = {Veltrane::VString("\\\""), Veltrane::VString("")};
}

} // namespace

TEST(JSONAttributeReader, EveryKindReadsBackWhatWasWritten)
{
    TestAllKinds written;
    fillWithExtremes(written);
    RhpString text;
    ASSERT_TRUE(JSONSerializer().serialize(written, text));
    TestAllKinds read;
    LogCapture log;
    ASSERT_TRUE(JSONUnserializer().unserialize(text.data(), static_cast<unsigned>(text.length()), read));
    EXPECT_TRUE(read.tableEquals(written));
    EXPECT_EQ(read.sText, written.sText);
    // The full 11 characters show that the zero byte inside did not cut the text short.
    EXPECT_EQ(read.vsText.size(), 11u);
    EXPECT_TRUE(std::signbit(read.rFloatArray[3]));
    EXPECT_EQ(read.rDoubleArray[0], 5e-324);
    // Nothing is logged, so no value was reported as refused or as too long for its array.
    EXPECT_EQ(log.text(), "");
}

TEST(JSONAttributeReader, MissingMembersLeaveEveryDestinationUntouched)
{
    TestAllKinds kinds;
    kinds.fillWithGeneratedValues(5);
    TestAllKinds before;
    // The copy is taken before reading, so a change to any compared field shows up as a
    // difference.
    before.copyFrom(kinds);
    AttributesUnserializerForJSON reader = readerOf("{\"LINK_ID\":0,\"unrelated\":[1,2]}");
    kinds.unserializeAttributes(reader);
    EXPECT_TRUE(kinds.tableEquals(before));

    std::vector<int32_t> vector{1, 2};
    OMList<int32_t> list;
    list.add(3);
    int32_t array[2] = {4, 5};
    OMString text("kept");
    RhpBinary binary(reinterpret_cast<const uint8_t*>("ab"), 2);
    bool flag = true;
    // A missing member returns false and leaves the vector alone, unlike a member that is present
    // but no array, which empties it.
    EXPECT_FALSE(reader.unserializeAttribute(0, "v", &vector));
    EXPECT_FALSE(reader.unserializeAttribute(0, "v", &list));
    EXPECT_FALSE(reader.unserializeAttribute(0, "v", array, 2, nullptr, '\t'));
    EXPECT_FALSE(reader.unserializeAttribute(0, "v", &text));
    EXPECT_FALSE(reader.unserializeAttribute(0, "v", &binary));
    EXPECT_FALSE(reader.unserializeAttribute(0, "v", &flag));
    EXPECT_EQ(vector, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(list.getCount(), 1u);
    EXPECT_EQ(array[1], 5);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(binary.getLength(), 2u);
    EXPECT_TRUE(flag);
}

TEST(JSONAttributeReader, ScalarsFromMembersOfEveryKind)
{
    AttributesUnserializerForJSON reader = readerOf(
        "{\"n\":12,\"neg\":-1,\"big\":300,\"s12\":\"12\",\"t\":true,\"f\":false,\"st\":\"true\",\"one\":1,"
        "\"nul\":null,\"obj\":{\"a\" : 1},\"arr\":[1,2],\"esc\":\"a\\\"b\\nc\\\\d\",\"inf\":\"-inf\",\"nan\":\"nan\","
        "\"real\":2.500000e+000,\"b64\":\"AQID\"}");
    int32_t i = -7;
    EXPECT_TRUE(reader.unserializeAttribute(0, "n", &i));
    EXPECT_EQ(i, 12);
    // No number, or a number the destination cannot hold: refused, untouched.
    for (const char* name : {"s12", "t", "nul", "obj", "arr", "esc"}) {
        // Set again for each name, so that a value written by one member cannot be hidden by the
        // next.
        i = -7;
        EXPECT_FALSE(reader.unserializeAttribute(0, name, &i)) << name;
        EXPECT_EQ(i, -7) << name;
    }
    uint32_t u = 9;
    // A negative number is refused instead of wrapping round to 4294967295.
    EXPECT_FALSE(reader.unserializeAttribute(0, "neg", &u));
    EXPECT_EQ(u, 9u);
    unsigned long ul = 9;
    EXPECT_FALSE(reader.unserializeAttributeULong(0, "neg", &ul));
    EXPECT_TRUE(reader.unserializeAttributeULong(0, "big", &ul));
    EXPECT_EQ(ul, 300ul);
    int8_t i8 = 1;
    // 300 would become 44 if it were cut down to eight bits. Both 8-bit types refuse it, while
    // int16_t below takes it.
    EXPECT_FALSE(reader.unserializeAttribute(0, "big", &i8));
    uint8_t u8 = 1;
    EXPECT_FALSE(reader.unserializeAttribute(0, "big", &u8));
    EXPECT_EQ(i8, 1);
    EXPECT_EQ(u8, 1);
    int16_t i16 = 0;
    EXPECT_TRUE(reader.unserializeAttribute(0, "big", &i16));
    EXPECT_EQ(i16, 300);

    double d = 0;
    EXPECT_TRUE(reader.unserializeAttribute(0, "real", &d));
    EXPECT_EQ(d, 2.5);
    // Infinity and nan are held as quoted words and accepted for real numbers, although a quoted
    // "12" is refused for a float further down.
    EXPECT_TRUE(reader.unserializeAttribute(0, "inf", &d));
    EXPECT_TRUE(std::isinf(d) && d < 0);
    float f = 0;
    EXPECT_TRUE(reader.unserializeAttribute(0, "nan", &f));
    EXPECT_TRUE(std::isnan(f));
    f = 4;
    EXPECT_FALSE(reader.unserializeAttribute(0, "s12", &f));
    EXPECT_EQ(f, 4.0f);

    // A present member always sets a bool: true only for the bare word true.
    bool b = false;
    EXPECT_TRUE(reader.unserializeAttribute(0, "t", &b));
    EXPECT_TRUE(b);
    for (const char* name : {"f", "st", "one", "nul"}) {
        // Starts as true, so the false that follows must have been written by the reader. The
        // quoted "true" and the number 1 both count as false here.
        b = true;
        EXPECT_TRUE(reader.unserializeAttribute(0, name, &b)) << name;
        EXPECT_FALSE(b) << name;
    }

    OMString text;
    EXPECT_TRUE(reader.unserializeAttribute(0, "esc", &text));
    // The escapes are resolved: the backslash pairs in the member become a quote, a line break and
    // a single backslash.
    EXPECT_EQ(text, "a\"b\nc\\d");
    std::string standard;
    EXPECT_TRUE(reader.unserializeAttribute(0, "n", &standard));
    // A string takes a number as its text instead of refusing it.
    EXPECT_EQ(standard, "12");
    Veltrane::VString vstring;
    EXPECT_TRUE(reader.unserializeAttribute(0, "obj", &vstring));
    // An object is handed over as its source text, with the spaces around the colon kept.
    EXPECT_EQ(vstring.str(), "{\"a\" : 1}");

    RhpBinary binary;
    EXPECT_TRUE(reader.unserializeAttribute(0, "b64", &binary));
    // Four base64 characters without padding stand for three bytes.
    ASSERT_EQ(binary.getLength(), 3u);
    EXPECT_EQ(binary.getData()[2], 3);
}

TEST(JSONAttributeReader, CollectionsFromArraysAndFromOtherValues)
{
    AttributesUnserializerForJSON reader = readerOf(
        "{\"nums\":[1,\"2\",3],\"strs\":[\"1\",\"2\"],\"bools\":[true,\"true\",1,false],\"num\":5,"
        "\"bad\":[1,\"x\"],\"wide\":[1,70000],\"texts\":[\"a\\\"b\",7,null],\"b64\":[\"AQID\",\"\"],\"empty\":[]}");
    int32_t array[4] = {9, 9, 9, 9};
    // Inside an array the quoted "2" does convert to a number, though a quoted scalar is refused.
    // Three elements go into four places, so the last one keeps its 9.
    EXPECT_TRUE(reader.unserializeAttribute(0, "nums", array, 4, &kBeforeEachElement, '\t'));
    EXPECT_EQ(std::vector<int32_t>(array, array + 4), (std::vector<int32_t>{1, 2, 3, 9}));
    bool flags[4] = {false, false, true, true};
    // Here a quoted "true" counts as true, unlike for a single bool; the number 1 still gives
    // false.
    EXPECT_TRUE(reader.unserializeAttribute(0, "bools", flags, 4, nullptr, '\t'));
    EXPECT_EQ(std::vector<bool>(flags, flags + 4), (std::vector<bool>{true, true, false, false}));
    // An array with an element that does not convert gives nothing.
    int16_t shorts[2] = {7, 7};
    // 70000 is too large for int16_t, whose limit is 32767. The 1 before it is not stored either,
    // as shorts[0] still shows 7, so a failed array leaves no partial result.
    EXPECT_FALSE(reader.unserializeAttribute(0, "wide", shorts, 2, nullptr, '\t'));
    EXPECT_FALSE(reader.unserializeAttribute(0, "bad", shorts, 2, nullptr, '\t'));
    EXPECT_FALSE(reader.unserializeAttribute(0, "num", shorts, 2, nullptr, '\t'));
    EXPECT_EQ(shorts[0], 7);

    // std::vector holds exactly the elements: none when the value has none.
    std::vector<uint32_t> vector{4, 4};
    EXPECT_TRUE(reader.unserializeAttribute(0, "strs", &vector));
    EXPECT_EQ(vector, (std::vector<uint32_t>{1, 2}));
    // A value that is no array empties the vector and still returns true.
    EXPECT_TRUE(reader.unserializeAttribute(0, "num", &vector));
    EXPECT_TRUE(vector.empty());
    vector = {4};
    // One element that does not convert empties the whole vector, again with true, so the return
    // value alone does not tell a bad array from an empty one.
    EXPECT_TRUE(reader.unserializeAttribute(0, "bad", &vector));
    EXPECT_TRUE(vector.empty());
    std::vector<std::string> texts{"old"};
    EXPECT_TRUE(reader.unserializeAttribute(0, "texts", &texts));
    // Elements that are not strings arrive as their text, so null becomes the word "null".
    EXPECT_EQ(texts, (std::vector<std::string>{"a\"b", "7", "null"}));

    // OMList, and vectors of bytes and of VString, append, and stay as they were when there is nothing.
    OMList<double> list;
    list.add(0.5);
    EXPECT_TRUE(reader.unserializeAttribute(0, "nums", &list));
    // One element was there and three are added, which puts the 3 from the array at index 3.
    EXPECT_EQ(list.getCount(), 4u);
    EXPECT_EQ(list.getAt(3), 3.0);
    EXPECT_FALSE(reader.unserializeAttribute(0, "num", &list));
    // An empty array counts as read and returns true, while the plain number above returns false;
    // the list is the same after both.
    EXPECT_TRUE(reader.unserializeAttribute(0, "empty", &list));
    EXPECT_EQ(list.getCount(), 4u);
    std::vector<RhpBinary> binaries(1);
    EXPECT_TRUE(reader.unserializeAttribute(0, "b64", &binaries));
    // The vector began with one empty entry, so the two that were read stand at 1 and 2.
    ASSERT_EQ(binaries.size(), 3u);
    EXPECT_EQ(binaries[1].getLength(), 3u);
    EXPECT_EQ(binaries[2].getLength(), 0u);
    std::vector<Veltrane::VString> vstrings{Veltrane::VString("first")};
    EXPECT_TRUE(reader.unserializeAttribute(0, "texts", &vstrings));
    ASSERT_EQ(vstrings.size(), 4u);
    EXPECT_EQ(vstrings[1].str(), "a\"b");
    EXPECT_FALSE(reader.unserializeAttribute(0, "num", &vstrings));
    EXPECT_EQ(vstrings.size(), 4u);
}

TEST(JSONAttributeReader, AFixedArrayKeepsWhatFitsAndSaysSo)
{
    std::string longer = "[";
    // Gives 2001 elements, 0 to 2000, one more than the destination holds.
    for (int i = 0; i < 2001; ++i)
        longer += (i ? "," : "") + std::to_string(i);
    longer += "]";
    std::string shorter = "[";
    // Gives 1999 elements starting at 10, one fewer than the destination holds; the last is 1998 +
    // 10 = 2008.
    for (int i = 0; i < 1999; ++i)
        shorter += (i ? "," : "") + std::to_string(i + 10);
    shorter += "]";
    AttributesUnserializerForJSON reader = readerOf("{\"long\":" + longer + ",\"short\":" + shorter + "}");
    std::vector<float> points(2000, -1.0f);
    {
        LogCapture log;
        EXPECT_TRUE(reader.unserializeAttribute(0, "long", points.data(), 2000, &kBeforeEachElement, '\t'));
        // The log line is checked in two pieces, which leaves the part after the L, between the
        // two, open.
        EXPECT_TRUE(log.contains("WARNING | AttributesUnserializerForJSON|L"));
        EXPECT_TRUE(log.contains("|unserializeAttribute|Serialized attribute has more data than available space in "
                                 "class array\n"));
    }
    EXPECT_EQ(points[0], 0.0f);
    // The last place holds the 2000th element, 1999; only the surplus value 2000 is dropped.
    EXPECT_EQ(points[1999], 1999.0f);
    LogCapture quiet;
    EXPECT_TRUE(reader.unserializeAttribute(0, "short", points.data(), 2000, &kBeforeEachElement, '\t'));
    EXPECT_EQ(points[0], 10.0f);
    EXPECT_EQ(points[1998], 2008.0f);
    // The shorter array fills places 0 to 1998, so the last one still has its value from the first
    // read. The two reads must therefore stay in this order.
    EXPECT_EQ(points[1999], 1999.0f);
    EXPECT_EQ(quiet.text(), "");
}
