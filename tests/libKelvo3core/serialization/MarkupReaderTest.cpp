/*
 * Reads markup texts into test objects and checks three things: the values that arrive, the answer
 * of the reader and the records it logs. Most tests go through read(), which captures standard
 * output around one call, and compare by writing the object again with write(). Tests of single
 * conversions use readValue(), which wraps one value in a minimal document and runs a callback
 * while the attributes are read. The tests together separate faults that fail the whole read from
 * those that cost only one attribute or one object.
 */
#include "MarkupTestHelpers.h"
#include "MarkupTestTree.h"

#include "base/VString.h"
#include "serialization/markup/MarkupSerializer.h"
#include "serialization/markup/MarkupUnserializer.h"
#include "base/RhpBinary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

using namespace markuptest;

namespace {

// Outcome of one read. The log is whatever went to standard output meanwhile, so an empty log
// means that nothing was reported.
struct ReadResult {
    bool ok = false;
    std::string log;
    OMString mainName;
};

// Only one capture of standard output can be open at a time, so this must not be called between a
// CaptureStdout() and its GetCapturedStdout().
ReadResult read(const std::string& text, Serializable& object)
{
    ReadResult result;
    testing::internal::CaptureStdout();
    result.ok = MarkupUnserializer().unserialize(text.data(), static_cast<unsigned>(text.size()), object,
                                                 result.mainName);
    // Ends the capture before returning, on failure too, so that later assertion messages are
    // printed and not swallowed.
    result.log = testing::internal::GetCapturedStdout();
    return result;
}

std::string write(const Serializable& object)
{
    RhpString text;
    EXPECT_TRUE(MarkupSerializer().serialize(object, text, OMString()));
    return text.str();
}

// An object that asks for attributes by name as strings.
class Bag : public Serializable {
public:
    // Names to ask for, in this order. Those found end up in got with their text; set it before
    // reading.
    std::vector<std::string> wanted;
    std::map<std::string, std::string> got;
    const OMString& getClassName() const override
    {
        static const OMString name("Bag");
        return name;
    }
    void resetToDefault() override { got.clear(); }
    void unserializeAttributes(UnserializerForAttributes& u) override
    {
        for (const std::string& name : wanted) {
            OMString value;
            if (u.unserializeAttribute(0, name.c_str(), &value))
                got[name] = value.str();
        }
    }
};

// An object whose attribute reads are whatever the test does.
class ReadProbe : public Serializable {
public:
    // Must be set before the object is read, since calling an empty std::function throws.
    std::function<void(UnserializerForAttributes&)> attributes;
    const OMString& getClassName() const override
    {
        // Has to match the class tag that readValue() writes, or the object would be refused
        // before its attributes are read.
        static const OMString name("P");
        return name;
    }
    void resetToDefault() override {}
    void unserializeAttributes(UnserializerForAttributes& u) override { attributes(u); }
};

// Reads "v : <value>" with fn; returns the log.
std::string readValue(const std::string& value, const std::function<void(UnserializerForAttributes&)>& fn)
{
    ReadProbe probe;
    probe.attributes = fn;
    // The value goes in as it stands, without escaping, so a line feed in it would end the
    // attribute line.
    const ReadResult result = read("<R>\n__Ident : 0\n<P>\nv : " + value + "\n</P>\n</R>\n", probe);
    // The read as a whole must succeed even when fn had its attribute refused: a bad value does
    // not fail the document.
    EXPECT_TRUE(result.ok) << value;
    return result.log;
}

} // namespace

TEST(MarkupReader, HolderExampleReadsBack)
{
    Holder holder;
    // A value other than the example's, to show that reading replaces what the object held before.
    holder.sLabel = "old";
    const ReadResult result = read(exampleText(), holder);
    ASSERT_TRUE(result.ok) << result.log;
    EXPECT_EQ(result.log, "");
    EXPECT_EQ(result.mainName, "DefaultName");
    expectExampleValues(holder);
    EXPECT_EQ(holder.favouriteIndex, 0u);
    // Writing the object again must give the example byte for byte, which covers the fields not
    // checked one by one.
    EXPECT_EQ(write(holder), exampleText());
}

TEST(MarkupReader, LineEndsAndTagDecorations)
{
    std::string crlf;
    // Puts a carriage return before every line feed, giving the example with two-character line
    // ends.
    for (char c : std::string(exampleText())) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    std::string noFinalLineFeed(exampleText());
    noFinalLineFeed.pop_back();
    // All variants must give the same object: other line ends, no final line feed, text around a
    // tag on its line, and anything after the closing root tag.
    const std::string texts[] = {
        crlf,
        noFinalLineFeed,
        replace(exampleText(), "<Holder>\n", "  <Holder>  \n"),
        replace(exampleText(), "<Holder>\n", "x<Holder>y\n"),
        replace(exampleText(), "</Item>\n", "\t</Item> trailing\n"),
        std::string(exampleText()) + "anything after the root is never read\n\n<",
    };
    for (const std::string& text : texts) {
        Holder holder;
        const ReadResult result = read(text, holder);
        EXPECT_TRUE(result.ok) << text << result.log;
        // The writer brings every variant back to the plain form, so one expected text serves all.
        EXPECT_EQ(write(holder), exampleText());
    }
}

TEST(MarkupReader, AttributeLineRules)
{
    Bag bag;
    // Names that look like other elements: the link ident keyword with a leading blank or without
    // a value, and a name holding a tag. With the separator on the line they are read as
    // attributes.
    bag.wanted = {" __Ident", "__Ident", "name", "a", "x<y>"};
    const ReadResult result = read(
        "<R>\n__Ident : 0\n<Bag>\n __Ident : 1\n__Ident : \nname : \na : b : c\nx<y> : z\n</Bag>\n</R>\n", bag);
    ASSERT_TRUE(result.ok) << result.log;
    EXPECT_EQ(bag.got[" __Ident"], "1");
    EXPECT_EQ(bag.got["__Ident"], "");
    EXPECT_EQ(bag.got["name"], "");
    // The line is split at the first separator only, the rest belongs to the value: a gives "b :
    // c".
    EXPECT_EQ(bag.got["a"], "b : c");
    EXPECT_EQ(bag.got["x<y>"], "z");

    // Attribute lines in any order; a line nobody asks for is ignored.
    Holder holder;
    // Takes sLabel out of its place and puts it back after bEnabled, together with a line no field
    // asks for. The rewritten text has the usual order again.
    std::string text = replace(exampleText(), "sLabel : Line 1\n", "");
    text = replace(text, "bEnabled : true\n", "bEnabled : true\nsLabel : Line 1\nunknown : 5\n");
    ASSERT_TRUE(read(text, holder).ok);
    EXPECT_EQ(write(holder), exampleText());

    // The first of two lines of one attribute wins, with one warning.
    text = replace(exampleText(), "uiCount : 3\n", "uiCount : 3\nuiCount : 4\n");
    const ReadResult twice = read(text, holder);
    ASSERT_TRUE(twice.ok);
    EXPECT_EQ(holder.uiCount, 3u);
    EXPECT_TRUE(hasLogLine(twice.log, "WARNING", "MarkupUnserializer", "unserializeObject",
                           "Duplicated attribute name uiCount while unserialize into class Holder"));
    // The duplicate is the only thing logged: uiCount stays 3 and the line with 4 is dropped.
    EXPECT_EQ(countLines(twice.log), 1);
}

TEST(MarkupReader, StructuralFaultsAreReported)
{
    // A valid beginning up to the opened Holder, so that the rows using it fail inside the object
    // or after it.
    const std::string head = "<R>\n__Ident : 0\n<Holder>\n";
    // One broken text with the method that must report it and the exact message. The rows follow
    // the path of the reader: root tag, link ident, main object, attributes, compositions, and
    // skipping an object of another class. The last data in a message is the text of the element
    // the reader stopped at, empty when there was none.
    struct Case {
        std::string text;
        std::string method;
        std::string message;
    } cases[] = {
        {"", "unserializeMainObject", "Root node opening not found while unserialize into class Holder, last data=||"},
        {"__Ident : 0\n<Holder>\n", "unserializeMainObject",
         "Root node opening not found while unserialize into class Holder, last data=||"},
        {"<R>\n<Holder>\n", "unserializeMainObject",
         "Link ident of main object not found while unserialize into class Holder, last data=|Holder|"},
        {"<R>\n__Ident : 0\nx\n", "unserializeMainObject",
         "Main object open not found while unserialize into class Holder, last data=|x|"},
        {"<R>\n__Ident : 0\n<Item>\n</Item>\n</R>\n", "unserializeObject",
         "Unexpected opening class name found (Item) for class Holder"},
        {head + "</Holder>\n", "unserializeMainObject",
         "Root node closing not found while unserialize into class Holder, last data=|Holder|"},
        {head + "</Holder>\n</S>\n", "unserializeMainObject",
         "Root node name incoherent while unserialize into class Holder"},
        {head + "</Other>\n</R>\n", "unserializeObject",
         "Unexpected closing class name found (Other) for class Holder"},
        {head + "uiCount : 3\n\nsLabel : x\n</Holder>\n</R>\n", "unserializeObject",
         "Closing tag not found for class Holder, last data=||"},
        {head + "name :\n</Holder>\n</R>\n", "unserializeObject",
         "Closing tag not found for class Holder, last data=|name :|"},
        {head + "<itsItem>\n__Ident : 1\n<Item>\n</Item>\n</itsItem>\nuiCount : 3\n</Holder>\n</R>\n",
         "unserializeObject", "Closing tag not found for class Holder, last data=|itsItem|"},
        {head + "<itsItem>\n__Ident : 1\n<Item>\n</Item>\n</itsOther>\n</Holder>\n</R>\n",
         "unserializeCompositionOrLink",
         "Unexpected closing composition/link name found (itsOther) instead of itsItem"},
        {head + "<itsItem>\n__Ident : 1\n<Item>\n</Item>\n", "unserializeCompositionOrLink",
         "Closing tag not found for composition/link itsItem of class Holder, last data=|Item|"},
        {head + "<itsItem>\n__Ident : 0\n<Item>\n</Item>\n</itsItem>\n</Holder>\n</R>\n",
         "unserializeCompositionOrLink",
         "Duplicated composition, failed to register LinkId=0 of composition itsItem while unserialize into class "
         "Holder"},
        {head + "<itsItem>\n__Ident : 1\n<Other>\n<x>\n</Other>\n", "unserializeCompositionOrLink",
         "Failed to parse dummy data while unserialize into class Holder"},
        {head + "<itsItem>\n__Ident : 1\n<Other>\n</Wrong>\n</itsItem>\n</Holder>\n</R>\n",
         "unserializeCompositionOrLink", "Failed to parse dummy data while unserialize into class Holder"},
    };
    for (const Case& c : cases) {
        Holder holder;
        const ReadResult result = read(c.text, holder);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_TRUE(hasLogLine(result.log, "ERROR", "MarkupUnserializer", c.method, c.message)) << c.text << "\n"
                                                                                                << result.log;
    }

    // The root name is reported as soon as it is read, also when the read fails later.
    Holder holder;
    // The text fails at Item, where Holder is expected, yet the name Cfg has already been handed
    // out.
    EXPECT_EQ(read("<Cfg>\n__Ident : 0\n<Item>\n", holder).mainName, "Cfg");

    OMString mainName;
    testing::internal::CaptureStdout();
    // A null pointer is refused when the buffer is set up, whatever the size says, so the record
    // comes from the buffer class and not from the reader.
    EXPECT_FALSE(MarkupUnserializer().unserialize(nullptr, 10, holder, mainName));
    EXPECT_TRUE(hasLogLine(testing::internal::GetCapturedStdout(), "ERROR", "BufferMngtForUnserialization",
                           "initBuffer", "Buffer pointer is NULL"));
}

TEST(MarkupReader, RefusedObjectsAreSkippedWithTheirSubtree)
{
    // A child of class Other, which Node does not take, holds a further Other inside it. Skipping
    // must match the nested closing tags, or the inner one would end the skip too early and the
    // child with ident 3 would be lost.
    const std::string text = "<R>\n__Ident : 0\n<Node>\nsName : top\n<itsChildren>\n"
                             "__Ident : 1\n<Other>\nx : 1\n<itsDeep>\n__Ident : 2\n<Other>\n</Other>\n</itsDeep>\n"
                             "</Other>\n"
                             "__Ident : 3\n<Node>\nsName : kept\n</Node>\n"
                             "</itsChildren>\n</Node>\n</R>\n";
    Node node;
    const ReadResult result = read(text, node);
    // A refused child is logged as an error but the read succeeds.
    ASSERT_TRUE(result.ok) << result.log;
    ASSERT_EQ(node.itsChildren.size(), 1u);
    EXPECT_EQ(node.itsChildren[0]->sName, "kept");
    EXPECT_TRUE(hasLogLine(result.log, "ERROR", "MarkupUnserializer", "unserializeCompositionOrLink",
                           "Refused object of type Other while unserialize into class Node"));
}

TEST(MarkupReader, ClassNameOnly)
{
    const std::string full(exampleText());
    // Cuts just behind the opening tag of the class: 9 is the length of that tag with its line
    // feed. The third text below drops the line feed as well.
    const std::string truncated = full.substr(0, full.find("<Holder>\n") + 9);
    // The class name is known once its opening tag is read, so nothing after it is needed.
    for (const std::string& text : {full, truncated, truncated.substr(0, truncated.size() - 1)}) {
        OMString className;
        EXPECT_TRUE(
            MarkupUnserializer().unserializeClassName(text.data(), static_cast<unsigned>(text.size()), className));
        EXPECT_EQ(className, "Holder");
    }
    OMString className("untouched");
    testing::internal::CaptureStdout();
    // No link ident line between the root and the class tag, so the search stops before it reaches
    // a class name.
    const std::string broken = "<R>\n<Holder>\n";
    EXPECT_FALSE(
        MarkupUnserializer().unserializeClassName(broken.data(), static_cast<unsigned>(broken.size()), className));
    // The class is given as DummySerializable because no target object is passed in; the lookup
    // goes through the same main object step as a full read.
    EXPECT_TRUE(hasLogLine(testing::internal::GetCapturedStdout(), "ERROR", "MarkupUnserializer",
                           "unserializeMainObject",
                           "Link ident of main object not found while unserialize into class DummySerializable, "
                           "last data=|Holder|"));
    // On failure the caller's string keeps its old content.
    EXPECT_EQ(className, "untouched");
}

TEST(MarkupReader, SingleValueConversions)
{
    using U = UnserializerForAttributes&;
    OMString s("keep");
    // The literal is split because b is a hex digit and would otherwise become part of the escape.
    // Byte 0x07 in a value stands for a line feed.
    readValue("a\x07"
              "b",
              [&](U u) { EXPECT_TRUE(u.unserializeAttribute(0, "v", &s)); });
    EXPECT_EQ(s, "a\nb");
    // A carriage return at the end of the line counts as part of the line end and not of the
    // value.
    readValue("ends with cr\r", [&](U u) { u.unserializeAttribute(0, "v", &s); });
    EXPECT_EQ(s, "ends with cr");

    // Only the exact text "true" gives true. Other case, a digit, a trailing blank or nothing give
    // false, still with a successful answer.
    for (const char* text : {"TRUE", "1", "true ", ""}) {
        // Starts as true, so that reading false shows the target was really written.
        bool b = true;
        readValue(text, [&](U u) { EXPECT_TRUE(u.unserializeAttribute(0, "v", &b)); });
        EXPECT_FALSE(b) << text;
    }
    bool b = false;
    readValue("true", [&](U u) { u.unserializeAttribute(0, "v", &b); });
    EXPECT_TRUE(b);

    int32_t i = 5;
    // Leading digits are converted and the rest is ignored: "12abc" gives 12.
    readValue("12abc", [&](U u) { EXPECT_TRUE(u.unserializeAttribute(0, "v", &i)); });
    EXPECT_EQ(i, 12);
    readValue("  -7", [&](U u) { EXPECT_TRUE(u.unserializeAttribute(0, "v", &i)); });
    EXPECT_EQ(i, -7);
    // Text without any digit is not refused: it gives 0 and a successful answer, replacing the -7
    // from before.
    readValue("x", [&](U u) { EXPECT_TRUE(u.unserializeAttribute(0, "v", &i)); });
    EXPECT_EQ(i, 0);
    double d = 3;
    readValue("", [&](U u) { EXPECT_TRUE(u.unserializeAttribute(0, "v", &d)); });
    EXPECT_EQ(d, 0.0);
    readValue("1e+20", [&](U u) { u.unserializeAttribute(0, "v", &d); });
    EXPECT_EQ(d, 1e20);
    float f = 0;
    readValue("-0.5", [&](U u) { u.unserializeAttribute(0, "v", &f); });
    EXPECT_EQ(f, -0.5f);
    // An attribute the text does not hold leaves the target untouched.
    readValue("1", [&](U u) { EXPECT_FALSE(u.unserializeAttribute(0, "w", &d)); });
    EXPECT_EQ(d, 1e20);
}

TEST(MarkupReader, NumbersOutsideTheTargetRangeAreRefused)
{
    using U = UnserializerForAttributes&;
    // Values just outside a type, or far outside it. readChanged answers true when the read was
    // accepted or the target no longer holds 9, so false means refused and untouched.
    struct Case {
        const char* text;
        std::function<bool(U)> readChanged;
    } cases[] = {
        {"300",
         [](U u) {
             uint8_t v = 9;
             return u.unserializeAttribute(0, "v", &v) || v != 9;
         }},
        {"-1",
         [](U u) {
             uint8_t v = 9;
             return u.unserializeAttribute(0, "v", &v) || v != 9;
         }},
        {"128",
         [](U u) {
             int8_t v = 9;
             return u.unserializeAttribute(0, "v", &v) || v != 9;
         }},
        {"-32769",
         [](U u) {
             int16_t v = 9;
             return u.unserializeAttribute(0, "v", &v) || v != 9;
         }},
        {"65536",
         [](U u) {
             uint16_t v = 9;
             return u.unserializeAttribute(0, "v", &v) || v != 9;
         }},
        {"3000000000",
         [](U u) {
             int32_t v = 9;
             return u.unserializeAttribute(0, "v", &v) || v != 9;
         }},
        {"-1",
         [](U u) {
             uint32_t v = 9;
             return u.unserializeAttribute(0, "v", &v) || v != 9;
         }},
        {"4294967296",
         [](U u) {
             unsigned long v = 9;
             // The limit is 32 bits even where unsigned long has 64: 4294967296 is refused and
             // 4294967295, among the edges below, is accepted.
             return u.unserializeAttributeULong(0, "v", &v) || v != 9;
         }},
        {"9223372036854775808",
         [](U u) {
             int64_t v = 9;
             return u.unserializeAttribute(0, "v", &v) || v != 9;
         }},
        {"18446744073709551616",
         [](U u) {
             uint64_t v = 9;
             return u.unserializeAttribute(0, "v", &v) || v != 9;
         }},
        {"-5",
         [](U u) {
             // A negative number must not wrap round to a huge unsigned one.
             uint64_t v = 9;
             return u.unserializeAttribute(0, "v", &v) || v != 9;
         }},
    };
    for (const Case& c : cases)
        readValue(c.text, [&](U u) { EXPECT_FALSE(c.readChanged(u)) << c.text; });

    // The counterpart: the last values that still fit must be accepted and arrive exactly.
    struct Edge {
        const char* text;
        std::function<bool(U)> readsExpected;
    } edges[] = {
        {"255",
         [](U u) {
             uint8_t v = 0;
             return u.unserializeAttribute(0, "v", &v) && v == 255;
         }},
        {"-128",
         [](U u) {
             int8_t v = 0;
             return u.unserializeAttribute(0, "v", &v) && v == -128;
         }},
        {"-0",
         [](U u) {
             // A minus sign alone is no reason to refuse an unsigned value: "-0" is 0. The start
             // value 9 shows that the target was written.
             uint16_t v = 9;
             return u.unserializeAttribute(0, "v", &v) && v == 0;
         }},
        {"4294967295",
         [](U u) {
             unsigned long v = 0;
             return u.unserializeAttributeULong(0, "v", &v) && v == 4294967295ul;
         }},
        {"-2147483648",
         [](U u) {
             int32_t v = 0;
             return u.unserializeAttribute(0, "v", &v) && v == INT32_MIN;
         }},
        {"18446744073709551615",
         [](U u) {
             uint64_t v = 0;
             return u.unserializeAttribute(0, "v", &v) && v == UINT64_MAX;
         }},
        {"-9223372036854775808",
         [](U u) {
             int64_t v = 0;
             return u.unserializeAttribute(0, "v", &v) && v == INT64_MIN;
         }},
    };
    for (const Edge& e : edges)
        readValue(e.text, [&](U u) { EXPECT_TRUE(e.readsExpected(u)) << e.text; });
}

TEST(MarkupReader, BytesAndStringsReplaceTheTarget)
{
    using U = UnserializerForAttributes&;
    // Starts with two other bytes, so a read that appended would give four.
    RhpBinary bin(reinterpret_cast<const uint8_t*>("zz"), 2);
    readValue("0AFF", [&](U u) { EXPECT_TRUE(u.unserializeAttribute(0, "v", &bin)); });
    ASSERT_EQ(bin.getLength(), 2u);
    EXPECT_EQ(bin.getData()[0], 0x0A);
    EXPECT_EQ(bin.getData()[1], 0xFF);
    // Three hex digits do not make whole bytes: the value is refused and the target keeps its two
    // bytes.
    readValue("0AF", [&](U u) { EXPECT_FALSE(u.unserializeAttribute(0, "v", &bin)); });
    EXPECT_EQ(bin.getLength(), 2u);
    // An empty value is valid and empties the target.
    readValue("", [&](U u) { EXPECT_TRUE(u.unserializeAttribute(0, "v", &bin)); });
    EXPECT_EQ(bin.getLength(), 0u);

    // A non-empty default is replaced, and a 0x07 it held before is not touched.
    std::string text("def\x07");
    readValue("x\x07y", [&](U u) { EXPECT_TRUE(u.unserializeAttribute(0, "v", &text)); });
    EXPECT_EQ(text, "x\ny");
    Veltrane::VString vtext("def");
    readValue("p\x07", [&](U u) { EXPECT_TRUE(u.unserializeAttribute(0, "v", &vtext)); });
    EXPECT_EQ(vtext.str(), "p\n");
}

TEST(MarkupReader, ArrayAndListConversions)
{
    using U = UnserializerForAttributes&;
    // How separators stand to the items: 1 means one before each item, 0 one after each, and any
    // other number, such as 7, only between them.
    const int before = 1;
    const int after = 0;
    const int other = 7;
    int32_t three[3] = {0, 0, 0};
    // Four items for three places: the first three are stored and the fourth is dropped with a
    // warning, but the answer stays true.
    std::string log = readValue("\t1\t2\t3\t4",
                                [&](U u) { EXPECT_TRUE(u.unserializeAttribute(0, "v", three, 3, &before, '\t')); });
    EXPECT_EQ(three[0], 1);
    EXPECT_EQ(three[2], 3);
    EXPECT_TRUE(hasLogLine(log, "WARNING", "AttributesUnserializerForMarkup", "unserializeAttribute",
                           "Serialized attribute has more data than available space in class array"));
    // Fewer items than places is no fault. The last element keeps its 55 and nothing is logged.
    int32_t five[5] = {0, 0, 0, 0, 55};
    log = readValue("\t1\t2\t3\t4", [&](U u) { EXPECT_TRUE(u.unserializeAttribute(0, "v", five, 5, &before, '\t')); });
    EXPECT_EQ(five[3], 4);
    EXPECT_EQ(five[4], 55);
    EXPECT_EQ(log, "");
    int16_t shorts[3] = {7, 7, 7};
    readValue("1,2,3,", [&](U u) { EXPECT_TRUE(u.unserializeAttribute(0, "v", shorts, 3, &after, ',')); });
    EXPECT_EQ(shorts[2], 3);
    // 99999 does not fit 16 bits. That element keeps its 2 from the read before, the items after
    // it are still converted, and the answer is false.
    readValue("4,99999,6", [&](U u) { EXPECT_FALSE(u.unserializeAttribute(0, "v", shorts, 3, &other, ',')); });
    EXPECT_EQ(shorts[0], 4);
    EXPECT_EQ(shorts[1], 2);
    EXPECT_EQ(shorts[2], 6);
    // With separators expected before the items, a text without one holds no item: the array stays
    // as it was and the answer is true.
    readValue("no separator", [&](U u) { EXPECT_TRUE(u.unserializeAttribute(0, "v", shorts, 3, &before, '\t')); });
    EXPECT_EQ(shorts[0], 4);
    double doubles[2] = {0, 0};
    readValue("1.3;2;", [&](U u) { EXPECT_TRUE(u.unserializeAttribute(0, "v", doubles, 2, &after, ';')); });
    EXPECT_EQ(doubles[0], 1.3);
    bool bools[2] = {false, true};
    // The second item is not "true", so it becomes false; it started as true to make the write
    // visible.
    readValue("\ttrue\tx", [&](U u) { EXPECT_TRUE(u.unserializeAttribute(0, "v", bools, 2, &before, '\t')); });
    EXPECT_TRUE(bools[0]);
    EXPECT_FALSE(bools[1]);

    // Vectors are appended to and not replaced: the 9 stays in front.
    std::vector<int32_t> ints{9};
    readValue("1,2,3,", [&](U u) { EXPECT_TRUE(u.unserializeAttribute(0, "v", &ints)); });
    EXPECT_EQ(ints, (std::vector<int32_t>{9, 1, 2, 3}));
    std::vector<uint8_t> octets;
    // In a vector a refused item still takes its place, as 0, so the later ones keep their
    // positions. The empty item gives 0 as well, but it is the 300 that makes the answer false.
    readValue("1,300,,2", [&](U u) { EXPECT_FALSE(u.unserializeAttribute(0, "v", &octets)); });
    EXPECT_EQ(octets, (std::vector<uint8_t>{1, 0, 0, 2}));
    OMList<double> list;
    // Empty text means no items, not one empty item.
    readValue("", [&](U u) { EXPECT_TRUE(u.unserializeAttribute(0, "v", &list)); });
    EXPECT_TRUE(list.isEmpty());
    readValue("0.5,", [&](U u) { EXPECT_TRUE(u.unserializeAttribute(0, "v", &list)); });
    EXPECT_EQ(list, (OMList<double>{0.5}));
    std::vector<RhpBinary> blobs;
    // ABC has an odd number of digits, so its place is taken by an empty block and the answer is
    // false.
    readValue("0A,ABC,", [&](U u) { EXPECT_FALSE(u.unserializeAttribute(0, "v", &blobs)); });
    ASSERT_EQ(blobs.size(), 2u);
    EXPECT_EQ(blobs[0].getLength(), 1u);
    EXPECT_EQ(blobs[1].getLength(), 0u);

    std::vector<std::string> strings;
    // The separator after the last item may be missing.
    readValue("a,b", [&](U u) { EXPECT_TRUE(u.unserializeAttribute(0, "v", &strings)); });
    EXPECT_EQ(strings, (std::vector<std::string>{"a", "b"}));
    // Needed because the next read would append to a and b.
    strings.clear();
    // Inside a string item 0x1F stands for a comma, which could not be told from the separator
    // otherwise, and 0x07 for a line feed.
    readValue("x\x1Fy,\x07,", [&](U u) { EXPECT_TRUE(u.unserializeAttribute(0, "v", &strings)); });
    EXPECT_EQ(strings, (std::vector<std::string>{"x,y", "\n"}));
    std::vector<Veltrane::VString> vstrings;
    // A lone separator closes one empty item, unlike the empty text above, which gives none.
    readValue(",", [&](U u) { EXPECT_TRUE(u.unserializeAttribute(0, "v", &vstrings)); });
    ASSERT_EQ(vstrings.size(), 1u);
    EXPECT_TRUE(vstrings[0].empty());
}

TEST(MarkupReader, EveryAttributeKindRoundTrips)
{
    // Takes values at or near the limits of the types and texts with characters the format itself
    // uses. Array elements that are not set keep their defaults and are compared through the
    // written text.
    AllKinds a;
    a.b = true;
    a.i16 = -12345;
    a.u16 = 54321;
    a.i32 = -2000000000;
    a.u32 = 4000000000u;
    a.i64 = INT64_MIN + 1;
    a.u64 = UINT64_MAX - 1;
    a.f = 0.125f;
    a.d = -1234.5678;
    // Line feed, tags and the attribute separator inside one value must not be taken for structure
    // when read back.
    a.s = "text with\nline feed, \"quotes\" and <tags> : colons";
    // The length is given because the first byte is zero and would end a C string at once.
    a.bin = RhpBinary(reinterpret_cast<const uint8_t*>("\x00\x01\xFE\xFF"), 4);
    const int16_t ai16[] = {-1, 0, 1};
    std::copy(ai16, ai16 + 3, a.ai16);
    a.af[0] = 1.5f;
    a.af[2] = -3.25f;
    a.i8 = -100;
    a.u8 = 200;
    a.au16[1] = 65535;
    a.ai32[0] = INT32_MIN;
    a.au32[2] = UINT32_MAX;
    a.ab[1] = true;
    a.ad[0] = 1e-300;
    a.ad[1] = 2.5;
    a.ai64[2] = INT64_MAX;
    a.au64[0] = UINT64_MAX;
    a.ai8[0] = -128;
    a.au8[2] = 255;
    a.lb = {true, false};
    a.li8 = {-1, 1};
    a.lu8 = {255};
    a.li16 = {-300};
    a.li64 = {-5000000000};
    a.lu16 = {1, 2};
    a.lu64 = {UINT64_MAX};
    a.li32 = {7, -7};
    a.lf = {0.5f, 2.0f};
    a.lu32 = {4000000000u};
    a.ld = {0.25, -8.0};
    // The empty second block must come back as an item of its own.
    a.lbin = {RhpBinary(reinterpret_cast<const uint8_t*>("\x10"), 1), RhpBinary()};
    a.ul = 4000000000ul;
    a.vb = {false, true, true};
    a.vi8 = {-2};
    a.vu8 = {0, 128};
    a.vi16 = {32767};
    a.vi64 = {1, -1};
    a.vu16 = {9};
    a.vu64 = {123456789012345ull};
    a.vi32 = {-42};
    a.vf = {1234.5f};
    a.vu32 = {17};
    a.vd = {0.1, 1e100};
    a.vbin = {RhpBinary(reinterpret_cast<const uint8_t*>("\xAB\xCD"), 2)};
    a.ss = "std\nstring";
    // A comma inside an item, an empty item and a line feed at the end are the three cases where
    // splitting the list could go wrong.
    a.vs = {"one,two", "", "three\n"};
    a.vss = "veltrane";
    a.vvs = {Veltrane::VString("a,b"), Veltrane::VString("c")};

    const std::string text = write(a);
    AllKinds b;
    const ReadResult result = read(text, b);
    ASSERT_TRUE(result.ok) << result.log;
    // Equal texts cover all written fields at once. The direct checks below catch a value that
    // changed but is written the same way.
    EXPECT_EQ(write(b), text);
    EXPECT_EQ(b.s, a.s);
    EXPECT_EQ(b.bin, a.bin);
    EXPECT_EQ(b.ul, a.ul);
    EXPECT_EQ(b.vs, a.vs);
    EXPECT_EQ(b.vvs.size(), 2u);
    EXPECT_EQ(b.vvs[0].str(), "a,b");
    EXPECT_EQ(b.ss, a.ss);
    // Exact comparison: the written digits must be enough to give the same double again.
    EXPECT_EQ(b.ad[0], 1e-300);

    // The same through a byte buffer.
    RhpBinary bytes;
    ASSERT_TRUE(MarkupSerializer().serialize(a, bytes, OMString("Bytes")));
    AllKinds c;
    OMString mainName;
    // The buffer is read by its length, so it needs no terminating zero.
    ASSERT_TRUE(MarkupUnserializer().unserialize(reinterpret_cast<const char*>(bytes.getData()), bytes.getLength(), c,
                                                 mainName));
    EXPECT_EQ(mainName, "Bytes");
    // write() gives its own main name, so the text can be compared with the first one although
    // this buffer was named Bytes.
    EXPECT_EQ(write(c), text);
}

TEST(MarkupReader, DiagnosticDump)
{
    // Derives from the reader to call initBuffer() and dumpElements() directly, without a target
    // object.
    class Dumper : public MarkupUnserializer {
    public:
        void dumpText(const std::string& text)
        {
            // The buffer is set up first, since the dump walks over it; text outlives both calls.
            initBuffer(reinterpret_cast<const uint8_t*>(text.data()), static_cast<uint32_t>(text.size()));
            dumpElements();
        }
    };
    testing::internal::CaptureStdout();
    // The ident line is listed as a link ident with its value 12 and not as an attribute.
    Dumper().dumpText("<a>\nv : xyz\n__Ident : 12\n</a>\n");
    // The dump stops at the first line it cannot classify, so the b tag after it does not appear
    // and no end of data is listed.
    Dumper().dumpText("<a>\nbad line\n<b>\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Found ELEMENT_OPEN, name=|a|\nFound ELEMENT_ATTRIBUTE, name=|v|, size=3\n"
              "Found ELEMENT_LINKIDENT, link id value=12\nFound ELEMENT_CLOSE, name=|a|\nFound ELEMENT_ENDOFDATA\n"
              "Found ELEMENT_OPEN, name=|a|\nFound default error\n");
}
