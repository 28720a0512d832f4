/*
 * Checks the exact text the markup writer produces, from single attribute lines to whole documents
 * with identity numbers and links. The write helpers serialize an object and return its text;
 * attributeText puts a callback into a Probe object and cuts away the fixed lines around its
 * attributes, so the value tables need to state just the line. Tests with faulty objects or names
 * look at the returned result, at the log captured from standard output and at the text, which is
 * completed in spite of the fault.
 */
#include "MarkupTestHelpers.h"
#include "MarkupTestTree.h"

#include "base/VString.h"
#include "serialization/DummySerializable.h"
#include "serialization/markup/MarkupSerializer.h"
#include "serialization/markup/MarkupValueText.h"
#include "base/RhpBinary.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <climits>
#include <cstdio>
#include <functional>
#include <string>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace markupwritertest {

using namespace markuptest;

namespace {

// Hands the result back without judging it, for tests that expect a failure; the overload below
// expects success.
std::string write(const Serializable& object, const char* root, bool& ok)
{
    RhpString text;
    ok = MarkupSerializer().serialize(object, text, OMString(root));
    return text.str();
}

// With root left out, the document is wrapped in <DefaultName>, which the expected texts below
// rely on.
std::string write(const Serializable& object, const char* root = "")
{
    bool ok = false;
    std::string text = write(object, root, ok);
    EXPECT_TRUE(ok);
    return text;
}

// An object whose attributes are whatever the test writes.
class Probe : public Serializable {
public:
    // Has to be set before the object is written, because calling an empty std::function throws.
    std::function<void(SerializerForAttributes&)> attributes;
    const OMString& getClassName() const override
    {
        // The method returns a reference, so the name must outlive the call; a static local does.
        static const OMString name("P");
        return name;
    }
    void resetToDefault() override {}
    void serializeAttributes(SerializerForAttributes& s) const override { attributes(s); }
};

// The attribute lines written by fn (without the document around them).
std::string attributeText(const std::function<void(SerializerForAttributes&)>& fn)
{
    Probe probe;
    probe.attributes = fn;
    const std::string text = write(probe);
    // Head and tail depend on the class name P and on the root having identity 0. For an attribute
    // v with value 1 the text is head, "v : 1" with its line feed, and tail, so the middle line is
    // what remains.
    const std::string head = "<DefaultName>\n__Ident : 0\n<P>\n";
    const std::string tail = "</P>\n</DefaultName>\n";
    EXPECT_EQ(text.compare(0, head.size(), head), 0) << text;
    EXPECT_GE(text.size(), head.size() + tail.size());
    return text.substr(head.size(), text.size() - head.size() - tail.size());
}

RhpBinary bytes(std::initializer_list<uint8_t> list)
{
    std::basic_string<uint8_t> s(list);
    return RhpBinary(s.data(), static_cast<uint32_t>(s.size()));
}

} // namespace

TEST(MarkupWriter, HolderExampleGivesTheEighteenLines)
{
    auto holder = Holder::example();
    EXPECT_EQ(write(*holder), exampleText());
    // Counting the lines checks the helper's expected text itself, apart from what the writer
    // does.
    EXPECT_EQ(countLines(exampleText()), 18);

    // The same bytes into a byte buffer, switched to growth mode, without a terminating zero in the data.
    RhpBinary out;
    EXPECT_TRUE(MarkupSerializer().serialize(*holder, out, OMString()));
    EXPECT_TRUE(out.getGrowthMode());
    // A terminating zero in the data would make this length one too large. ASSERT is used because
    // the next line reads that many bytes from the buffer.
    ASSERT_EQ(out.getLength(), std::string(exampleText()).size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.getData()), out.getLength()), exampleText());
}

TEST(MarkupWriter, RootNameAndAppending)
{
    Item item;
    item.iCode = -4;
    EXPECT_EQ(write(item, "Cfg"), "<Cfg>\n__Ident : 0\n<Item>\niCode : -4\n</Item>\n</Cfg>\n");

    // Text already in the output stays in front of the document; the byte buffer further down must
    // behave the same way.
    RhpString text("abc");
    EXPECT_TRUE(MarkupSerializer().serialize(item, text, OMString()));
    EXPECT_EQ(text.str(), "abc<DefaultName>\n__Ident : 0\n<Item>\niCode : -4\n</Item>\n</DefaultName>\n");

    // The length 2 leaves out the literal's terminating zero, so the document follows directly
    // after "xy".
    RhpBinary out(reinterpret_cast<const uint8_t*>("xy"), 2);
    EXPECT_TRUE(MarkupSerializer().serialize(item, out, OMString("R")));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.getData()), out.getLength()),
              "xy<R>\n__Ident : 0\n<Item>\niCode : -4\n</Item>\n</R>\n");
}

TEST(MarkupWriter, EmptyObjectsAndRoles)
{
    Node node;
    node.sName = "n";
    // Empty lists and null single compositions or links leave no lines at all.
    EXPECT_EQ(write(node), "<DefaultName>\n__Ident : 0\n<Node>\nsName : n\niValue : 0\nrWeight : 0\nvSamples : \n"
                           "</Node>\n</DefaultName>\n");
    // One child is enough to bring up the role's tags. Its identity line stands before its class
    // tag, as the root's does.
    node.addChild("c", 1);
    EXPECT_EQ(write(node), "<DefaultName>\n__Ident : 0\n<Node>\nsName : n\niValue : 0\nrWeight : 0\nvSamples : \n"
                           "<itsChildren>\n__Ident : 1\n<Node>\nsName : c\niValue : 1\nrWeight : 0\nvSamples : \n"
                           "</Node>\n</itsChildren>\n</Node>\n</DefaultName>\n");

    // A class without content still gets its opening and closing tag, so its name is kept.
    DummySerializable dummy;
    EXPECT_EQ(write(dummy), "<DefaultName>\n__Ident : 0\n<DummySerializable>\n</DummySerializable>\n</DefaultName>\n");
}

TEST(MarkupWriter, SingleValueTexts)
{
    using W = SerializerForAttributes&;
    // For floating-point cases the last argument is the precision. -1 gives up to seven
    // significant digits for a float and ten for a double, so 1234567.891f becomes 1234568 while
    // the double keeps all its digits. A positive precision rounds to that many decimals and drops
    // trailing zeros: 0.001 with 2 is 0.00 and ends as 0. Negative zero loses its sign.
    struct Case {
        std::function<void(W)> write;
        // A line feed inside a value is expected as 0x07, since a real one would end the line;
        // commas, " : " and carriage returns stay as they are. Some literals are split after
        // "\x07" because a following b would be read as another hex digit.
        std::string line;
    } cases[] = {
        {[](W w) { w.serializeAttribute(0, "v", 1234567.891f, -1); }, "v : 1234568\n"},
        {[](W w) { w.serializeAttribute(0, "v", 1234567.891, -1); }, "v : 1234567.891\n"},
        {[](W w) { w.serializeAttribute(0, "v", 1e20, -1); }, "v : 1e+20\n"},
        {[](W w) { w.serializeAttribute(0, "v", 1e-5, -1); }, "v : 1e-05\n"},
        {[](W w) { w.serializeAttribute(0, "v", 0.5, 3); }, "v : 0.5\n"},
        {[](W w) { w.serializeAttribute(0, "v", 100.0, 2); }, "v : 100\n"},
        {[](W w) { w.serializeAttribute(0, "v", 2.0, -1); }, "v : 2\n"},
        {[](W w) { w.serializeAttribute(0, "v", 2.0, 0); }, "v : 2\n"},
        {[](W w) { w.serializeAttribute(0, "v", -0.0, -1); }, "v : 0\n"},
        {[](W w) { w.serializeAttribute(0, "v", -0.0f, 4); }, "v : 0\n"},
        {[](W w) { w.serializeAttribute(0, "v", 3.14159f, 3); }, "v : 3.142\n"},
        {[](W w) { w.serializeAttribute(0, "v", -2.5, 1); }, "v : -2.5\n"},
        {[](W w) { w.serializeAttribute(0, "v", 0.001, 2); }, "v : 0\n"},
        {[](W w) { w.serializeAttribute(0, "v", true); }, "v : true\n"},
        {[](W w) { w.serializeAttribute(0, "v", false); }, "v : false\n"},
        {[](W w) { w.serializeAttribute(0, "v", static_cast<int8_t>(-128)); }, "v : -128\n"},
        {[](W w) { w.serializeAttribute(0, "v", static_cast<uint8_t>(255)); }, "v : 255\n"},
        {[](W w) { w.serializeAttribute(0, "v", static_cast<int16_t>(-32768)); }, "v : -32768\n"},
        {[](W w) { w.serializeAttribute(0, "v", static_cast<uint16_t>(65535)); }, "v : 65535\n"},
        {[](W w) { w.serializeAttribute(0, "v", static_cast<int32_t>(INT32_MIN)); }, "v : -2147483648\n"},
        {[](W w) { w.serializeAttribute(0, "v", static_cast<uint32_t>(UINT32_MAX)); }, "v : 4294967295\n"},
        {[](W w) { w.serializeAttribute(0, "v", static_cast<int64_t>(INT64_MIN)); }, "v : -9223372036854775808\n"},
        {[](W w) { w.serializeAttribute(0, "v", static_cast<uint64_t>(UINT64_MAX)); }, "v : 18446744073709551615\n"},
        {[](W w) { w.serializeAttribute(0, "v", static_cast<int32_t>(0)); }, "v : 0\n"},
        // The 32-bit "unsigned long" is written as the binary form stores it: cut to 32 bits.
        {[](W w) { w.serializeAttributeULong(0, "v", 4294967295ul); }, "v : 4294967295\n"},
        {[](W w) { w.serializeAttributeULong(0, "v", 4294967296ul + 5u); }, "v : 5\n"},
        {[](W w) {
             // Bytes become two upper-case hex digits without separators; the leading zero of 0A
             // must stay so that the digits still pair up.
             w.serializeAttribute(0, "v", bytes({0x0A, 0xFF, 0x00}));
         },
         "v : 0AFF00\n"},
        {[](W w) { w.serializeAttribute(0, "v", RhpBinary()); }, "v : \n"},
        {[](W w) { w.serializeAttribute(0, "v", OMString("a\nb")); }, "v : a\x07"
                                                                      "b\n"},
        {[](W w) { w.serializeAttribute(0, "v", OMString("x : <y>, z\r")); }, "v : x : <y>, z\r\n"},
        {[](W w) { w.serializeAttribute(0, "v", OMString()); }, "v : \n"},
        {[](W w) { w.serializeAttribute(0, "v", std::string("\n\n")); }, "v : \x07\x07\n"},
        {[](W w) { w.serializeAttribute(0, "v", Veltrane::VString("p\nq,r")); }, "v : p\x07q,r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(attributeText(c.write), c.line);
}

TEST(MarkupWriter, FixedNotationBeyondSixtyFourCharacters)
{
    char expected[512];
    // In fixed notation 1e61 has more than 60 digits before the point, and the two decimals come
    // on top.
    std::snprintf(expected, sizeof expected, "%.2f", 1e61);
    std::string trimmed(expected);
    // The "%.2f" text contains a point, so the run of zeros ends there at the latest and zeros of
    // the whole part are not cut; the bare point is removed next.
    trimmed.erase(trimmed.find_last_not_of('0') + 1);
    if (!trimmed.empty() && trimmed.back() == '.')
        trimmed.pop_back();
    // Makes sure the example really is a long text once it has been trimmed.
    EXPECT_GT(trimmed.size(), 60u);
    EXPECT_EQ(attributeText([](SerializerForAttributes& w) { w.serializeAttribute(0, "v", 1e61, 2); }),
              "v : " + trimmed + "\n");
    // A huge precision gives the exact expansion, as the C library would.
    std::snprintf(expected, sizeof expected, "%.300f", 0.1);
    // The double nearest to 0.1 has a finite expansion of 55 decimals. 300 digits therefore hold
    // it completely, and with the zeros trimmed the text equals that for precision 100000.
    trimmed = expected;
    trimmed.erase(trimmed.find_last_not_of('0') + 1);
    EXPECT_EQ(attributeText([](SerializerForAttributes& w) { w.serializeAttribute(0, "v", 0.1, 100000); }),
              "v : " + trimmed + "\n");
}

TEST(MarkupWriter, MultiValueTexts)
{
    using W = SerializerForAttributes&;
    // The place of the separator is chosen by a number passed by address: 1 puts it before each
    // value, 0 after each value, and 2 leaves it out. The shorts 1, 2, 3 thus give tab-led values,
    // "1,2,3," or "123".
    const int before = 1;
    const int after = 0;
    const int none = 2;
    const int16_t shorts[] = {1, 2, 3};
    // With precision 1 these are rounded to 1.3 and 2, the second without a decimal.
    const double doubles[] = {1.26, 2};
    const float floats[] = {0.5f, 1.25f};
    const bool bools[] = {true, false};
    // Octets are written as numbers, not characters. With a blank placed before each value, the
    // expected line has two blanks after the colon, the first of which belongs to " : ".
    const uint8_t octets[] = {0, 255};
    struct Case {
        // Some of the callbacks capture the arrays and separator places above by reference, so
        // they must be called while those locals exist, as the loop below does.
        std::function<void(W)> write;
        std::string line;
    } cases[] = {
        {[&](W w) { w.serializeAttribute(0, "v", shorts, 3, &before, '\t'); }, "v : \t1\t2\t3\n"},
        {[&](W w) { w.serializeAttribute(0, "v", shorts, 3, &after, ','); }, "v : 1,2,3,\n"},
        {[&](W w) { w.serializeAttribute(0, "v", shorts, 3, &none, ','); }, "v : 123\n"},
        {[&](W w) { w.serializeAttribute(0, "v", shorts, 0, &before, '\t'); }, "v : \n"},
        {[&](W w) { w.serializeAttribute(0, "v", doubles, 2, 1, &after, ';'); }, "v : 1.3;2;\n"},
        {[&](W w) { w.serializeAttribute(0, "v", floats, 2, -1, &before, '\t'); }, "v : \t0.5\t1.25\n"},
        {[&](W w) { w.serializeAttribute(0, "v", bools, 2, &after, ','); }, "v : true,false,\n"},
        {[&](W w) { w.serializeAttribute(0, "v", octets, 2, &before, ' '); }, "v :  0 255\n"},
        // The vector forms do not use the precision; the list forms do.
        {[](W w) {
             w.serializeAttribute(0, "v", std::vector<double>{1.26, 2}, 1);
         },
         "v : 1.26,2,\n"},
        {[](W w) {
             // The same values and precision as in the vector case before, here rounded: 1.26
             // becomes 1.3.
             w.serializeAttribute(0, "v", OMList<double>{1.26, 2}, 1);
         },
         "v : 1.3,2,\n"},
        {[](W w) { w.serializeAttribute(0, "v", std::vector<float>{1234567.891f}, 2); }, "v : 1234568,\n"},
        {[](W w) { w.serializeAttribute(0, "v", OMList<float>{0.26f}, 1); }, "v : 0.3,\n"},
        {[](W w) {
             w.serializeAttribute(0, "v", std::vector<bool>{true, false, true});
         },
         "v : true,false,true,\n"},
        {[](W w) {
             w.serializeAttribute(0, "v", std::vector<int8_t>{-1, 2});
         },
         "v : -1,2,\n"},
        {[](W w) { w.serializeAttribute(0, "v", OMList<uint64_t>{UINT64_MAX}); }, "v : 18446744073709551615,\n"},
        {[](W w) { w.serializeAttribute(0, "v", std::vector<int32_t>{}); }, "v : \n"},
        {[](W w) {
             // The empty middle element leaves two commas in a row. As a comma closes each
             // element, three commas mean three elements and the empty one is not lost.
             w.serializeAttribute(0, "v", OMList<RhpBinary>{bytes({1}), RhpBinary(), bytes({0xAB, 0xCD})});
         },
         "v : 01,,ABCD,\n"},
        {[](W w) {
             // A line feed inside an element is replaced as in a single value, and the empty
             // string keeps its place between two commas.
             w.serializeAttribute(0, "v", std::vector<std::string>{"a\nb", "", "c"});
         },
         "v : a\x07"
         "b,,c,\n"},
        // A "," inside an element of a list of strings is stored as 0x1F so that the element reads back whole.
        {[](W w) {
             // The commas left in the line are separators only: one after x, 0x1F, y and one after
             // z.
             w.serializeAttribute(0, "v", std::vector<std::string>{"x,y", "z"});
         },
         "v : x\x1Fy,z,\n"},
        {[](W w) { w.serializeAttribute(0, "v", std::vector<Veltrane::VString>{"1,2,3"}); }, "v : 1\x1F"
                                                                                             "2\x1F"
                                                                                             "3,\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(attributeText(c.write), c.line);
}

TEST(MarkupWriter, FloatTextsMatchTheCLibrary)
{
    // The writer formats without the C library; its texts must equal "%.7g", "%.10g" and "%.*f" exactly.
    uint64_t state = 88172645463325252ull;
    // The fixed starting state gives the same 20000 rounds in each run, so a failing value can be
    // found again.
    for (int i = 0; i < 20000; ++i) {
        // Three xorshift steps; each can be undone, so a state that is not zero does not become
        // zero and the sequence does not get stuck.
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        double value;
        // Even rounds take the random bits as a double and so reach very large and very small
        // exponents. Odd rounds give ordinary numbers: an integer from -1000000000 to 1000000000
        // divided by 997, so at most about 1003009 in size.
        if (i % 2 == 0) {
            uint64_t bits = state;
            std::memcpy(&value, &bits, sizeof value);
            // NaN is left out, and so is zero, because the C library writes "-0" for negative zero
            // where the writer gives "0".
            if (value != value || value == 0)
                continue;
        } else {
            value = static_cast<double>(static_cast<int64_t>(state % 2000000001) - 1000000000) / 997.0;
        }
        // 0 selects the general format, requested from the writer as -1; 1 to 6 are numbers of
        // decimals in fixed notation.
        const int precision = static_cast<int>(state % 7);
        char expected[512];
        OMString got;
        if (precision == 0) {
            std::snprintf(expected, sizeof expected, "%.10g", value);
            MarkupValueText::appendDouble(got, value, -1);
        } else {
            // Limits fixed notation to about a hundred digits before the point. The continue also
            // skips the float check at the end of the round.
            if (std::fabs(value) > 1e100)
                continue;
            std::snprintf(expected, sizeof expected, "%.*f", precision, value);
            std::string trimmed(expected);
            // With at least one decimal the text has a point, so the loop stops there at the
            // latest and 100.00 becomes 100. A tiny negative value such as -1e-50 is expected as
            // "-0", unlike a true negative zero.
            while (!trimmed.empty() && trimmed.back() == '0')
                trimmed.pop_back();
            if (!trimmed.empty() && trimmed.back() == '.')
                trimmed.pop_back();
            // Copies the trimmed text back so that both formats share the comparison below.
            std::snprintf(expected, sizeof expected, "%s", trimmed.c_str());
            MarkupValueText::appendDouble(got, value, precision);
        }
        ASSERT_EQ(got.str(), expected) << value << " precision " << precision;
        const float single = static_cast<float>(value);
        std::snprintf(expected, sizeof expected, "%.7g", static_cast<double>(single));
        OMString gotSingle;
        MarkupValueText::appendFloat(gotSingle, single, -1);
        // A double too small for a float turns into 0 or -0 in the cast, and the writer gives "0"
        // for both; the C library's "-0" must not be expected here.
        ASSERT_EQ(gotSingle.str(), single == 0 ? "0" : expected);
    }
}

TEST(MarkupWriter, IdentityNumbersFollowTheOrderObjectsAreMet)
{
    // child 1 links forward to child 2 (not yet written) and child 2 links back to child 1 and to the root.
    Node root;
    root.sName = "r";
    Node* first = root.addChild("a", 1);
    Node* second = root.addChild("b", 2);
    // This link is met while child 1 is being written, so child 2 receives number 2 here and its
    // own entry later carries the same number.
    first->itsPeers.push_back(second);
    second->itsPeers.push_back(first);
    second->itsOwner = &root;
    const std::string text = write(root);
    // A link entry consists of the identity line alone, while an owned entry goes on with the
    // class tag and content. Both children share one pair of itsChildren tags.
    const std::string expected = "<DefaultName>\n__Ident : 0\n<Node>\nsName : r\niValue : 0\nrWeight : 0\nvSamples : \n"
                                 "<itsChildren>\n"
                                 "__Ident : 1\n<Node>\nsName : a\niValue : 1\nrWeight : 0\nvSamples : \n"
                                 "<itsPeers>\n__Ident : 2\n</itsPeers>\n</Node>\n"
                                 "__Ident : 2\n<Node>\nsName : b\niValue : 2\nrWeight : 0\nvSamples : \n"
                                 "<itsPeers>\n__Ident : 1\n</itsPeers>\n<itsOwner>\n__Ident : 0\n</itsOwner>\n</Node>\n"
                                 "</itsChildren>\n</Node>\n</DefaultName>\n";
    EXPECT_EQ(text, expected);
}

TEST(MarkupWriter, IdentityFaultsAreReportedAndTheDocumentCompleted)
{
    // A link to an object that is never owned in the document.
    Node outside;
    Node root;
    root.itsOwner = &outside;
    bool ok = true;
    testing::internal::CaptureStdout();
    std::string text = write(root, "", ok);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(ok);
    // The link gets the next free number, 1, as a forward link would. Until the document ends an
    // owned entry could still follow, so the text is complete and the fault shows in the result
    // and the log.
    EXPECT_NE(text.find("<itsOwner>\n__Ident : 1\n</itsOwner>\n</Node>\n</DefaultName>\n"), std::string::npos);
    EXPECT_TRUE(hasLogLine(log, "ERROR", "LinksMngtForSerialization", "checkObjectsInstanciation",
                           "Link has been stored without corresponding composition"));

    // The same object owned twice: its second entry carries 999999.
    class Twice : public Serializable {
    public:
        Item item;
        const OMString& getClassName() const override
        {
            static const OMString name("Twice");
            return name;
        }
        void resetToDefault() override {}
        void serializeCompositions(SerializerForCompositions& s) const override
        {
            // The item is passed once by reference and once by pointer; both must be recognized as
            // the same object.
            s.serializeComposition("itsA", item);
            s.serializeComposition("itsB", &item);
        }
    } twice;
    testing::internal::CaptureStdout();
    text = write(twice, "", ok);
    log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(ok);
    // The second entry repeats the item's content in full, but under 999999 instead of a second
    // identity of its own.
    EXPECT_EQ(text, "<DefaultName>\n__Ident : 0\n<Twice>\n"
                    "<itsA>\n__Ident : 1\n<Item>\niCode : 0\n</Item>\n</itsA>\n"
                    "<itsB>\n__Ident : 999999\n<Item>\niCode : 0\n</Item>\n</itsB>\n"
                    "</Twice>\n</DefaultName>\n");
    EXPECT_TRUE(hasLogLine(log, "ERROR", "LinksMngtForSerialization", "getLinkIdForSerialization",
                           "Duplicated composition of Item"));

    // Null entries: a null link target gives 999999; a null owned entry gives no lines.
    class Nulls : public Serializable {
    public:
        const OMString& getClassName() const override
        {
            static const OMString name("Nulls");
            return name;
        }
        void resetToDefault() override {}
        void serializeCompositions(SerializerForCompositions& s) const override
        {
            // The list is not empty, it holds one null, so the itsC tags appear with nothing
            // between them; an empty list would leave no tags.
            s.serializeCompositionList("itsC", std::vector<const Serializable*>{nullptr});
        }
        void serializeLinks(SerializerForLinks& s) const override
        {
            // A null link target keeps its place in the list with an identity line, whereas the
            // null owned entry above vanishes.
            s.serializeLinkList("itsL", std::vector<const Serializable*>{nullptr});
        }
    } nulls;
    testing::internal::CaptureStdout();
    text = write(nulls, "", ok);
    log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(ok);
    EXPECT_EQ(text, "<DefaultName>\n__Ident : 0\n<Nulls>\n<itsC>\n</itsC>\n<itsL>\n__Ident : 999999\n</itsL>\n"
                    "</Nulls>\n</DefaultName>\n");
    EXPECT_TRUE(
        hasLogLine(log, "ERROR", "LinksMngtForSerialization", "getLinkIdForSerialization", "pSerializable is NULL"));
}

TEST(MarkupWriter, AnObjectOwningItselfIsWrittenOnce)
{
    class Loop : public Serializable {
    public:
        const OMString& getClassName() const override
        {
            static const OMString name("Loop");
            return name;
        }
        void resetToDefault() override {}
        void serializeAttributes(SerializerForAttributes& s) const override { s.serializeAttribute(1, "x", 1); }
        void serializeCompositions(SerializerForCompositions& s) const override
        {
            // The object hands itself over as its own part, so the writer has to notice the
            // repetition or it would descend without end.
            s.serializeComposition("itsSelf", *this);
        }
    } loop;
    bool ok = true;
    testing::internal::CaptureStdout();
    const std::string text = write(loop, "", ok);
    // The log is not examined, but this call is needed to end the capture and give standard output
    // back.
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(ok);
    // The inner entry has tags but no "x : 1" line. An item owned twice side by side is written in
    // full both times; an object met again inside itself is cut short.
    EXPECT_EQ(text, "<DefaultName>\n__Ident : 0\n<Loop>\nx : 1\n"
                    "<itsSelf>\n__Ident : 999999\n<Loop>\n</Loop>\n</itsSelf>\n</Loop>\n</DefaultName>\n");
}

TEST(MarkupWriter, LineWritersWithoutOutputFail)
{
    // No serialize call precedes these, so the writer has no output to append to and the line
    // writers must return false.
    MarkupSerializer writer;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(writer.serializeNodeOpen("a"));
    EXPECT_FALSE(writer.serializeNodeClose("a"));
    EXPECT_FALSE(writer.serializeLinkIdent(3));
    EXPECT_FALSE(writer.serializeAttrOpen("a"));
    EXPECT_FALSE(writer.serializeAttrClose("a"));
    // For this call the result alone is checked; the loop below covers the log lines of the five
    // others.
    EXPECT_FALSE(writer.serializeAttribute(1, "a", 5));
    const std::string log = testing::internal::GetCapturedStdout();
    for (const char* method :
         {"serializeNodeOpen", "serializeNodeClose", "serializeLinkIdent", "serializeAttrOpen", "serializeAttrClose"})
        EXPECT_TRUE(hasLogLine(log, "ERROR", "MarkupSerializer", method, "Data container not set")) << method;
}

TEST(MarkupWriter, NamesThatCannotBeReadBackAreReported)
{
    // name is what the object passes, line is what still gets written, and shown is the name as
    // the log message prints it.
    struct Case {
        const char* name;
        std::string line;
        std::string shown;
    } cases[] = {
        {"a : b", "a : b : 1\n", "a : b"},
        {"a\nb",
         "a\x07"
         "b : 1\n",
         "a\x07"
         "b"},
        {"", " : 1\n", ""},
    };
    for (const Case& c : cases) {
        Probe probe;
        // The callback holds c by reference, which is fine because the probe is written and gone
        // before the loop moves on.
        probe.attributes = [&](SerializerForAttributes& w) { w.serializeAttribute(1, c.name, 1); };
        bool ok = true;
        testing::internal::CaptureStdout();
        const std::string text = write(probe, "", ok);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(ok) << c.name;
        // The line is written even though the name is faulty, so one bad name costs the result but
        // not the rest of the document.
        EXPECT_NE(text.find("<P>\n" + c.line + "</P>\n"), std::string::npos) << text;
        EXPECT_TRUE(hasLogLine(log, "ERROR", "MarkupSerializer", "serializeAttrOpen",
                               "Name cannot be read back: |" + c.shown + "|"))
            << log;
    }
    // A blank alone is no separator: such names are written as they are.
    for (const char* name : {"a b", "a :b", "a: b", " a"}) {
        Probe probe;
        probe.attributes = [&](SerializerForAttributes& w) { w.serializeAttribute(1, name, 1); };
        // Starts as false, the opposite of what is expected, so the check below depends on the
        // result of the write.
        bool ok = false;
        const std::string text = write(probe, "", ok);
        EXPECT_TRUE(ok) << name;
        EXPECT_NE(text.find(std::string("<P>\n") + name + " : 1\n</P>\n"), std::string::npos) << text;
    }

    // A root name holding " : " would read as an attribute line; a line feed would split the tag.
    Item item;
    bool ok = true;
    testing::internal::CaptureStdout();
    std::string text = write(item, "a : b", ok);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(ok);
    EXPECT_TRUE(hasLogLine(log, "ERROR", "MarkupSerializer", "serializeNodeOpen", "Name cannot be read back: |a : b|"));
    testing::internal::CaptureStdout();
    text = write(item, "x\ny", ok);
    log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(ok);
    // Six characters: the opening bracket, x, 0x07 in place of the line feed, y, the closing
    // bracket and the line feed that ends the tag line.
    EXPECT_EQ(text.substr(0, 6), "<x\x07y>\n");
    testing::internal::CaptureStdout();
    // Put between brackets this name gives "</x>", which has the form of a closing tag, so it must
    // be refused as well.
    text = write(item, "/x", ok);
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(ok);
}

} // namespace markupwritertest
