/*
 * Checks the XML form in both directions: the text the writer gives for known objects, and what
 * the reader makes of written, altered and handmade texts. Round trips go from write() to read(),
 * then compare the values and the log, and in places write the copy again to compare the text.
 * Handmade documents reach forms that the writer doesn't produce, such as indentation, empty
 * elements or unknown instructions. Since read() opens its own stdout capture and only one can be
 * open at a time, a test must not call it while holding another.
 */
#include "MarkupTestHelpers.h"
#include "MarkupTestTree.h"
#include "XmlTestSupport.h"

#include "LogCapture.h"
#include "base/VString.h"
#include "base/RhpBinary.h"
#include "serialization/factory/SerializerFactory.h"
#include "serialization/xml/XMLMarkupSerializer.h"
#include "serialization/xml/XMLMarkupUnserializer.h"

#include <gtest/gtest.h>

#include <string>

using namespace markuptest;
using xmltest::exampleXml;

namespace {

// Holds what a read gives besides the object itself, so that a test can check the names and the
// log after the reader is gone.
struct ReadResult {
    bool ok = false;
    std::string log;
    OMString mainName;
    OMString styleSheet;
};

// The capture spans just the one read, so the log holds nothing from earlier steps. Callers print
// it when a read fails unexpectedly.
ReadResult read(const std::string& text, Serializable& object)
{
    ReadResult result;
    testing::internal::CaptureStdout();
    result.ok = XMLMarkupUnserializer().unserialize(text.data(), static_cast<unsigned>(text.size()), object,
                                                    result.mainName, result.styleSheet);
    result.log = testing::internal::GetCapturedStdout();
    return result;
}

// Uses EXPECT_TRUE because the ASSERT macros return without a value and so can't stand in a
// function that returns a string. After a failure the caller goes on with whatever text was
// written.
std::string write(const Serializable& object, const char* mainName = "", const char* styleSheet = "")
{
    RhpString text;
    EXPECT_TRUE(XMLMarkupSerializer().serialize(object, text, mainName, styleSheet));
    return text.str();
}

// One attribute of each string kind, all set to the same text.
class Texts : public Serializable {
public:
    OMString s;
    std::string ss;
    Veltrane::VString vss;
    std::vector<std::string> vs;
    std::vector<Veltrane::VString> vvs;

    // One list gets the text twice and the other once, so that both a list with several entries
    // and one with a single entry are written.
    void setAll(const std::string& text)
    {
        s = text;
        ss = text;
        vss = text;
        vs = {text, text};
        vvs = {text};
    }
    // Returns a reference, so the name has to be a static object. It is also the element name in
    // the text, and textsDocument has to use the same one.
    const OMString& getClassName() const override
    {
        static const OMString name("Texts");
        return name;
    }
    // Assigning a new object clears every field, including any added later.
    void resetToDefault() override { *this = Texts(); }
    // The numbers and names have to agree with those in unserializeAttributes. The XML text
    // carries only the names, so a wrong name here shows up as a value that isn't read back.
    void serializeAttributes(SerializerForAttributes& w) const override
    {
        w.serializeAttribute(1, "s", s);
        w.serializeAttribute(2, "ss", ss);
        w.serializeAttribute(3, "vss", vss);
        w.serializeAttribute(4, "vs", vs);
        w.serializeAttribute(5, "vvs", vvs);
    }
    void unserializeAttributes(UnserializerForAttributes& r) override
    {
        r.unserializeAttribute(1, "s", &s);
        r.unserializeAttribute(2, "ss", &ss);
        r.unserializeAttribute(3, "vss", &vss);
        r.unserializeAttribute(4, "vs", &vs);
        r.unserializeAttribute(5, "vvs", &vvs);
    }
};

// Puts the value between the tags as it is, without escaping, so that a test decides on the exact
// bytes the reader meets. The two list attributes are left out of the document.
std::string textsDocument(const std::string& value)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<X type=\"pers_support\">\n"
           "<obj_ident value=\"0\"/>\n<Texts type=\"class\">\n<s type=\"attr\">"
           + value + "</s>\n<ss type=\"attr\">" + value + "</ss>\n<vss type=\"attr\">" + value
           + "</vss>\n</Texts>\n</X>\n";
}

} // namespace

// The writer's text has to match the example byte for byte, once with the default names and once
// with given ones. Each text is then read and written again, so a loss in either direction shows.
TEST(XmlMarkupForm, HolderExampleGivesTheNineteenLines)
{
    const auto holder = Holder::example();
    const std::string text = write(*holder);
    EXPECT_EQ(text, exampleXml());
    EXPECT_EQ(countLines(text), 19);
    EXPECT_TRUE(xmltest::isWellFormed(text));

    const std::string named = write(*holder, "Cfg", "Status");
    EXPECT_EQ(named, exampleXml("Cfg", "Status"));
    EXPECT_TRUE(xmltest::isWellFormed(named));

    for (const std::string& document : {text, named}) {
        Holder copy;
        // A value set beforehand has to give way to the one in the document.
        copy.sLabel = "old";
        const ReadResult result = read(document, copy);
        ASSERT_TRUE(result.ok) << result.log;
        // An empty log shows that the read gave no warning either, which the result alone wouldn't
        // tell.
        EXPECT_EQ(result.log, "");
        expectExampleValues(copy);
        EXPECT_EQ(copy.favouriteIndex, 0u);
        // Without a given name the root element is called XMLFile, and the reader hands that name
        // back; a missing style sheet comes back as an empty string.
        EXPECT_EQ(result.mainName, document == text ? "XMLFile" : "Cfg");
        EXPECT_EQ(result.styleSheet, document == text ? "" : "Status");
        // Writing with the names just read has to give the same document again.
        EXPECT_EQ(write(copy, result.mainName.c_str(), result.styleSheet.c_str()), document);
    }
}

// Takes the same example through the factory: writing to text and to binary, recognising the form,
// reading, and finding the class name.
TEST(XmlMarkupForm, FactoryWritesAppendsRecognisesAndReads)
{
    SerializerFactory factory;
    const auto holder = Holder::example();
    // What the container holds already has to stay in front: the factory appends to it and doesn't
    // replace it. The two bytes "ab" check the same for the binary container.
    RhpString text("kept|");
    ASSERT_TRUE(factory.serialize(*holder, text, SERIALIZATION_XMLMARKUP, "Cfg", "Status"));
    EXPECT_EQ(text.str(), "kept|" + exampleXml("Cfg", "Status"));

    RhpBinary bytes(reinterpret_cast<const uint8_t*>("ab"), 2);
    ASSERT_TRUE(factory.serialize(*holder, bytes, SERIALIZATION_XMLMARKUP, "", ""));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getLength()), "ab" + exampleXml());
    EXPECT_TRUE(bytes.getGrowthMode());

    const std::string document = exampleXml("Cfg", "Status");
    EXPECT_EQ(SerializerFactory::autodetectSerializationType(document.data(), static_cast<unsigned>(document.size())),
              SERIALIZATION_XMLMARKUP);
    Holder copy;
    Enum_SerializationType type = SERIALIZATION_AUTODETECTION;
    OMString mainName, styleSheet;
    ASSERT_TRUE(
        factory.unserialize(document.data(), static_cast<unsigned>(document.size()), copy, type, mainName, styleSheet));
    // The variable still asks for autodetection after the call, so a caller can't learn the
    // detected form from it and has to call autodetectSerializationType for that.
    EXPECT_EQ(type, SERIALIZATION_AUTODETECTION);
    EXPECT_EQ(mainName, "Cfg");
    EXPECT_EQ(styleSheet, "Status");
    expectExampleValues(copy);

    // The class name has to be found whether the form is detected or named by the caller.
    for (Enum_SerializationType asked : {SERIALIZATION_AUTODETECTION, SERIALIZATION_XMLMARKUP}) {
        OMString className;
        EXPECT_TRUE(
            factory.unserializeClassName(document.data(), static_cast<unsigned>(document.size()), className, asked));
        EXPECT_EQ(className, "Holder");
    }
}

// Builds three variants of one document in a single pass: indented, with carriage returns, and
// with all elements on one line. Each has to load the same values and be written back in the plain
// form.
TEST(XmlMarkupForm, LayoutBetweenElementsDoesNotMatter)
{
    const std::string plain = exampleXml();
    std::string indented, crlf, oneLine;
    int depth = 0;
    for (std::size_t start = 0; start < plain.size();) {
        // Relies on the example ending with a line feed. Without it, find would give npos, end + 1
        // would wrap round to 0 and the loop would start again from the beginning.
        const std::size_t end = plain.find('\n', start);
        const std::string line = plain.substr(start, end - start);
        // A closing line lowers the depth before it is indented, and an opening line raises it
        // only afterwards, so both stand in the same column. The root is at 0 spaces, Holder at 2
        // and its attributes at 4; an attribute opens and closes on one line and leaves the depth
        // alone.
        if (line.compare(0, 2, "</") == 0)
            --depth;
        // The depth is tested before the cast, since a negative number turned into size_t would
        // ask for a huge string.
        indented += std::string(static_cast<std::size_t>(depth > 0 ? depth * 2 : 0), ' ') + line + "\n";
        if (line.find(" type=\"class\">") != std::string::npos || line.find(" type=\"link\">") != std::string::npos
            || line.find(" type=\"pers_support\">") != std::string::npos)
            ++depth;
        crlf += line + "\r\n";
        oneLine += line;
        start = end + 1;
    }
    for (const std::string& text : {indented, crlf, oneLine}) {
        Holder copy;
        const ReadResult result = read(text, copy);
        ASSERT_TRUE(result.ok) << text << result.log;
        expectExampleValues(copy);
        EXPECT_EQ(write(copy), plain);
    }
}

TEST(XmlMarkupForm, TextValuesRoundTripAndKeepTheDocumentWellFormed)
{
    // Mixes characters that must be escaped with text that already looks like an entity. The
    // latter has to come back letter for letter, which works only if its ampersand is escaped as
    // well.
    const std::string hard = "He said \"a<b\" & 'c>d'\nnext line & &amp; &lt; &#10; \x07 end";
    const std::string values[] = {hard, "a<b>c", "x&lt;y", "Line 1", "", "<", "&", "\n\n"};
    for (const std::string& value : values) {
        Texts texts;
        texts.setAll(value);
        const std::string document = write(texts);
        std::string why;
        // Of these values only the first holds a 0x07, so it is the one document expected not to
        // be well formed; it still has to be readable.
        const bool wellFormed = xmltest::isWellFormed(document, &why);
        // A raw 0x07 is not an XML character whatever the form; every other value keeps the document sound.
        EXPECT_EQ(wellFormed, value.find('\x07') == std::string::npos) << document << why;
        Texts copy;
        const ReadResult result = read(document, copy);
        ASSERT_TRUE(result.ok) << document << result.log;
        // A 0x07 written by earlier writers stood for a line feed, and still reads as one.
        std::string expected = value;
        for (char& c : expected)
            c = c == '\x07' ? '\n' : c;
        EXPECT_EQ(copy.s, expected);
        EXPECT_EQ(copy.ss, expected);
        EXPECT_EQ(copy.vss.str(), expected);
        // Lists are stored as one text with a comma after each entry, so a value with a comma in
        // it would come back as several entries. Of the values here, only the empty one is left
        // out by this test.
        if (expected.find(',') == std::string::npos && !expected.empty()) {
            EXPECT_EQ(copy.vs, (std::vector<std::string>{expected, expected}));
            // Stops the test before an entry that isn't there is accessed.
            ASSERT_EQ(copy.vvs.size(), 1u);
            EXPECT_EQ(copy.vvs[0].str(), expected);
        }
    }

    Texts texts;
    texts.setAll("a<b>c & \"d\"\ne");
    const std::string document = write(texts);
    // Pins the exact escapes: both angle brackets and the ampersand become named entities, the
    // line feed becomes a number reference so that the attribute stays on one line, and double
    // quotes stay as they are.
    EXPECT_NE(document.find("<s type=\"attr\">a&lt;b&gt;c &amp; \"d\"&#10;e</s>\n"), std::string::npos) << document;
    EXPECT_NE(document.find("<ss type=\"attr\">a&lt;b&gt;c &amp; \"d\"&#10;e</ss>\n"), std::string::npos);
    // In a list each entry is followed by a comma, the last one too.
    EXPECT_NE(document.find("<vs type=\"attr\">a&lt;b&gt;c &amp; \"d\"&#10;e,a&lt;b&gt;c &amp; \"d\"&#10;e,</vs>\n"),
              std::string::npos);
}

TEST(XmlMarkupForm, TextsWrittenByEarlierWritersReadAsBefore)
{
    // Known entities and number references are decoded: decimal 65 is A, hexadecimal 42 is B, and
    // hexadecimal E9 becomes the two UTF-8 bytes C3 A9. An unknown name or a reference without
    // digits stays as it stands. Unescaped brackets and ampersands are kept too, so a value
    // doesn't end at the first bracket inside it.
    struct Case {
        std::string stored;
        std::string read;
    } cases[] = {
        {"x&lt;y", "x<y"},
        {"a&gt;b&lt;c", "a>b<c"},
        {"one\x07two", "one\ntwo"},
        {"a & b", "a & b"},
        {"a<b>c", "a<b>c"},
        {"&amp;&quot;&apos;&#65;&#x42;", "&\"'AB"},
        {"&unknown; &#; &#x;", "&unknown; &#; &#x;"},
        {"caf&#xE9;", "caf\xC3\xA9"},
    };
    for (const Case& c : cases) {
        Texts texts;
        // One stored value is read into three string types, which all have to decode it alike.
        const ReadResult result = read(textsDocument(c.stored), texts);
        ASSERT_TRUE(result.ok) << c.stored << result.log;
        EXPECT_EQ(texts.s, c.read) << c.stored;
        EXPECT_EQ(texts.ss, c.read) << c.stored;
        EXPECT_EQ(texts.vss.str(), c.read) << c.stored;
    }
}

TEST(XmlMarkupForm, EmptyElementsAndInstructions)
{
    // An attribute written as an empty element reads as an empty value; a class element written empty gives
    // an object with its defaults.
    Texts texts;
    // The old value tells an attribute that was read as empty from one that was passed over.
    texts.s = "old";
    std::string text = replace(textsDocument("v"), "<s type=\"attr\">v</s>", "<s type=\"attr\"/>");
    ReadResult result = read(text, texts);
    ASSERT_TRUE(result.ok) << result.log;
    EXPECT_EQ(texts.s, "");
    // The attribute after the empty element must still be read, so the short form may not swallow
    // its neighbour.
    EXPECT_EQ(texts.ss, "v");

    Holder holder;
    // This value is not in the document at all; it has to disappear because the object is set back
    // to its defaults.
    holder.sLabel = "old";
    text
        = "<?xml version=\"1.0\"?>\n<R type=\"pers_support\">\n<obj_ident value=\"0\"/>\n<Holder type=\"class\"/>\n</R>\n";
    result = read(text, holder);
    ASSERT_TRUE(result.ok) << result.log;
    EXPECT_EQ(holder.sLabel, "");

    // Comments and unknown instructions before the root are passed over, the unknown instruction with a warning.
    text = replace(exampleXml(), "<XMLFile", "<!-- a comment -->\n<?other thing?>\n<XMLFile");
    result = read(text, holder);
    ASSERT_TRUE(result.ok) << result.log;
    expectExampleValues(holder);
    EXPECT_TRUE(hasLogLine(result.log, "WARNING", "XMLMarkupUnserializer", "parseNextElement",
                           "Unknown XML header found=|other thing|"));
    // The same further on ends the read.
    text = replace(exampleXml(), "<Holder", "<?other thing?>\n<Holder");
    result = read(text, holder);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(hasLogLine(result.log, "ERROR", "XMLMarkupUnserializer", "unserializeMainObject",
                           "Main object open not found while unserialize into class Holder, last data=|other thing|"));
}

// The link holds three objects, of which the Node takes only the last. The first refused one
// contains a link with another Other inside, so skipping must count the nesting and not stop at
// the first closing Other; the second is an empty element with no closing at all.
TEST(XmlMarkupForm, RefusedObjectsAreSkipped)
{
    const std::string text = "<?xml version=\"1.0\"?>\n<R type=\"pers_support\">\n<obj_ident value=\"0\"/>\n"
                             "<Node type=\"class\">\n<sName type=\"attr\">top</sName>\n<itsChildren type=\"link\">\n"
                             "<obj_ident value=\"1\"/>\n<Other type=\"class\">\n<x type=\"attr\">1</x>\n"
                             "<itsDeep type=\"link\">\n<obj_ident value=\"2\"/>\n<Other type=\"class\">\n</Other>\n"
                             "</itsDeep>\n<itsNone type=\"link\"/>\n</Other>\n"
                             "<obj_ident value=\"3\"/>\n<Other type=\"class\"/>\n"
                             "<obj_ident value=\"4\"/>\n<Node type=\"class\">\n<sName type=\"attr\">kept</sName>\n"
                             "</Node>\n</itsChildren>\n</Node>\n</R>\n";
    Node node;
    const ReadResult result = read(text, node);
    // A refusal is logged as an error, yet the read as a whole succeeds.
    ASSERT_TRUE(result.ok) << result.log;
    ASSERT_EQ(node.itsChildren.size(), 1u);
    EXPECT_EQ(node.itsChildren[0]->sName, "kept");
    EXPECT_TRUE(hasLogLine(result.log, "ERROR", "XMLMarkupUnserializer", "unserializeCompositionOrLink",
                           "Refused object of type Other while unserialize into class Node"));
}

// Three map entries are written, and the second is given the key of the first, so that k1 and k3
// remain. The link to k3 has to find its object although one between was deleted.
TEST(XmlMarkupForm, RefusedMapObjectIsDeletedAndReadingGoesOn)
{
    Node root;
    for (const char* key : {"k1", "k2", "k3"}) {
        auto node = std::make_unique<Node>();
        node->sName = key;
        // Gives each entry content of its own, so the object that is deleted has been read with a
        // child in it.
        node->addChild("child", 1);
        root.itsByKey[key] = std::move(node);
    }
    // The link list holds only a plain pointer; the map keeps owning the node.
    root.itsPeers = {root.itsByKey["k3"].get()};
    // The second entry takes the key of the first: its owner refuses it.
    const std::string text = replace(write(root), "<sName type=\"attr\">k2</sName>", "<sName type=\"attr\">k1</sName>");
    Node copy;
    const ReadResult result = read(text, copy);
    ASSERT_TRUE(result.ok) << result.log;
    ASSERT_EQ(copy.itsByKey.size(), 2u);
    EXPECT_EQ(copy.itsByKey.count("k3"), 1u);
    ASSERT_EQ(copy.itsPeers.size(), 1u);
    EXPECT_EQ(copy.itsPeers[0], copy.itsByKey["k3"].get());
    EXPECT_TRUE(
        hasLogLine(result.log, "WARNING", "XMLMarkupUnserializer", "unserializeCompositionOrLink",
                   "Object of map itsByKey has been refused, object deleted while unserialize into class Node"));
}

// The class name has to be found from a text that ends right after the main object's opening line,
// so the lookup may not ask for closing elements.
TEST(XmlMarkupForm, ClassNameOnly)
{
    const std::string full = exampleXml("Cfg", "Status");
    // 22 is the length of the opening line searched for: 21 characters and the line feed. It has
    // to change along with that string.
    const std::string cut = full.substr(0, full.find("<Holder type=\"class\">\n") + 22);
    for (const std::string& text : {full, cut}) {
        OMString className;
        EXPECT_TRUE(
            XMLMarkupUnserializer().unserializeClassName(text.data(), static_cast<unsigned>(text.size()), className));
        EXPECT_EQ(className, "Holder");
    }
}

// No serialize call has given this writer a container, so each line writer has to return false and
// log the error under its own name. One capture collects all seven messages, and the method name
// tells them apart.
TEST(XmlMarkupForm, LineWritersWithoutOutputFail)
{
    XMLMarkupSerializer writer;
    LogCapture log;
    EXPECT_FALSE(writer.serializeXmlHeader());
    EXPECT_FALSE(writer.serializeXmlStylesheet("S"));
    EXPECT_FALSE(writer.serializeNodeOpen("a", "class"));
    EXPECT_FALSE(writer.serializeNodeClose("a"));
    EXPECT_FALSE(writer.serializeLinkIdent(3));
    EXPECT_FALSE(writer.serializeAttrOpen("a"));
    EXPECT_FALSE(writer.serializeAttrClose("a"));
    const std::string text = log.text();
    for (const char* method : {"serializeXmlHeader", "serializeXmlStylesheet", "serializeNodeOpen",
                               "serializeNodeClose", "serializeLinkIdent", "serializeAttrOpen", "serializeAttrClose"})
        EXPECT_TRUE(hasLogLine(text, "ERROR", "XMLMarkupSerializer", method, "Data container not set")) << method;
}

TEST(XmlMarkupForm, DiagnosticDump)
{
    // The piece added at the end is neither an element nor a known header, which takes the dump
    // through its branch for undefined headers.
    const std::string text = exampleXml("R", "S") + "<!x>";
    XMLMarkupUnserializer reader;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(reader.initBuffer(reinterpret_cast<const uint8_t*>(text.data()), static_cast<uint32_t>(text.size())));
    reader.dumpElements();
    const std::string out = testing::internal::GetCapturedStdout();
    // Compares only up to the opening of Item, so the lines after it are free apart from the two
    // checked below. The size given is the length of the value: uiCount holds 3 and gives 1,
    // bEnabled holds a word of four letters and gives 4.
    EXPECT_EQ(out.substr(0, out.find("Found ELEMENT_OPEN_CLASS, name=|Item|")),
              "Found ELEMENT_XMLHEADER\n"
              "Found ELEMENT_XSLHEADER, name=|S|\n"
              "Found ELEMENT_OPEN_PERSSUPPORT, name=|R|\n"
              "Found ELEMENT_LINKIDENT, link id value=0\n"
              "Found ELEMENT_OPEN_CLASS, name=|Holder|\n"
              "Found ELEMENT_ATTRIBUTE, name=|sLabel|, size=6\n"
              "Found ELEMENT_ATTRIBUTE, name=|uiCount|, size=1\n"
              "Found ELEMENT_ATTRIBUTE, name=|rRatio|, size=4\n"
              "Found ELEMENT_ATTRIBUTE, name=|bEnabled|, size=4\n"
              "Found ELEMENT_OPEN_LINK, name=|itsItem|\n"
              "Found ELEMENT_LINKIDENT, link id value=1\n");
    EXPECT_NE(out.find("Found ELEMENT_CLOSE, name=|R|\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Found ELEMENT_UNDEFINEDHEADER\nFound default error\n"), std::string::npos) << out;
}
