// Faulty XML markup never crashes the reader, is never read beyond its size (every input is copied into a
// block of exactly its size, for the address sanitizer build) and gives the reader's message.
#include "MarkupTestHelpers.h"
#include "MarkupTestTree.h"
#include "XmlTestSupport.h"

#include "serialization/xml/XMLMarkupSerializer.h"
#include "serialization/xml/XMLMarkupUnserializer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace markuptest;
using xmltest::exampleXml;

namespace {

// Each call builds a new reader, so nothing carries over from one text to the next. The main name
// and style sheet it returns are dropped, since the callers look at the result, the object and the
// log.
bool readExact(const std::string& text, Serializable& object)
{
    // The reader gets a bare pointer and a size, so the copy has to live until the call has
    // returned.
    const ExactCopy exact(text);
    OMString mainName, styleSheet;
    return XMLMarkupUnserializer().unserialize(exact.data(), exact.size(), object, mainName, styleSheet);
}

// Covers the reader's second entry point, which needs no target object and hands back only the
// class name.
bool classNameExact(const std::string& text, OMString& className)
{
    const ExactCopy exact(text);
    return XMLMarkupUnserializer().unserializeClassName(exact.data(), exact.size(), className);
}

// Gives a document made by the writer itself, as a second base text beside the Holder example. The
// string passed to the tree consists largely of markup characters, so names and values that need
// escaping are part of the input.
std::string treeText()
{
    Node root;
    fillSampleTree(root, "k<&>");
    RhpString text;
    XMLMarkupSerializer().serialize(root, text, "Tree", "Sheet");
    return text.str();
}

// The declaration, the root opening and link ident 0, which have to stand before the main object.
// Cases built on this text fail at the main object or later; cases spelled out in full fail in
// these three lines themselves.
const std::string kHead = "<?xml version=\"1.0\"?>\n<R type=\"pers_support\">\n<obj_ident value=\"0\"/>\n";

} // namespace

TEST(XmlMarkupBadInput, StructuralFaultsGiveTheirMessages)
{
    // The method is checked together with the text, so a message logged from the wrong level of
    // the reader fails the case. The part after "last data" names the element at which reading
    // stopped: with the Holder element standing where the link ident belongs it is |Holder|, with
    // an empty text it is ||.
    struct Case {
        std::string text;
        const char* method;
        std::string message;
    } cases[] = {
        {"", "unserializeMainObject", "XML header not found while unserialize into class Holder, last data=||"},
        {"<R type=\"pers_support\">\n", "unserializeMainObject",
         "XML header not found while unserialize into class Holder, last data=|R|"},
        {"<?xml version=\"1.0\"?>\n<R>\n", "unserializeMainObject",
         "Root node opening not found while unserialize into class Holder, last data=|R|"},
        {"<?xml version=\"1.0\"?>\n<R type=\"pers_support\">\n<Holder type=\"class\">\n", "unserializeMainObject",
         "Link ident of main object not found while unserialize into class Holder, last data=|Holder|"},
        {kHead + "<sLabel type=\"attr\">x</sLabel>\n", "unserializeMainObject",
         "Main object open not found while unserialize into class Holder, last data=|sLabel|"},
        {kHead + "<Holder type=\"class\">\n</Holder>\n", "unserializeMainObject",
         "Root node closing not found while unserialize into class Holder, last data=|Holder|"},
        {kHead + "<Holder type=\"class\">\n</Holder>\n</S>\n", "unserializeMainObject",
         "Root node name incoherent while unserialize into class Holder"},
        {kHead + "<Other type=\"class\">\n</Other>\n</R>\n", "unserializeObject",
         "Unexpected opening class name found (Other) for class Holder"},
        {kHead + "<Holder type=\"class\">\n<obj_ident value=\"1\"/>\n</Holder>\n</R>\n", "unserializeObject",
         "Closing tag not found for class Holder, last data=|obj_ident value=\"1\"|"},
        {kHead + "<Holder type=\"class\">\n</Item>\n</R>\n", "unserializeObject",
         "Unexpected closing class name found (Item) for class Holder"},
        {kHead
             + "<Holder type=\"class\">\n<itsItem type=\"link\">\n<obj_ident value=\"1\"/>\n<Item type=\"class\">\n"
               "</Item>\n<x type=\"attr\">1</x>\n</itsItem>\n</Holder>\n</R>\n",
         "unserializeCompositionOrLink",
         "Closing tag not found for composition/link itsItem of class Holder, last data=|x|"},
        {kHead + "<Holder type=\"class\">\n<itsItem type=\"link\">\n</itsOther>\n</Holder>\n</R>\n",
         "unserializeCompositionOrLink",
         "Unexpected closing composition/link name found (itsOther) instead of itsItem"},
        {kHead
             + "<Holder type=\"class\">\n<itsItem type=\"link\">\n<obj_ident value=\"0\"/>\n<Item type=\"class\">\n"
               "</Item>\n</itsItem>\n</Holder>\n</R>\n",
         "unserializeCompositionOrLink",
         "Duplicated composition, failed to register LinkId=0 of composition itsItem while unserialize into class "
         "Holder"},
        {kHead
             + "<Holder type=\"class\">\n<itsItem type=\"link\">\n<obj_ident value=\"1\"/>\n<Other type=\"class\">\n"
               "</Else>\n</itsItem>\n</Holder>\n</R>\n",
         "unserializeCompositionOrLink", "Failed to parse dummy data while unserialize into class Holder"},
        {kHead + "<Holder type=\"class\">\n<sLabel type=\"attr\">never closed\n</Holder>\n</R>\n", "unserializeObject",
         "Closing tag not found for class Holder, last data=|sLabel|"},
    };
    for (const Case& c : cases) {
        // A new object for each case, so that values read before a fault can't leak into the next
        // one.
        Holder holder;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(readExact(c.text, holder)) << c.text;
        // Only one stdout capture can be open at a time, so it is fetched before the next round
        // starts another.
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(hasLogLine(log, "ERROR", "XMLMarkupUnserializer", c.method, c.message)) << c.text << "\n" << log;
    }

    // An attribute repeated in one object: the first value stays, with a warning.
    Holder holder;
    testing::internal::CaptureStdout();
    // A duplicate is no fault for the result: the read still returns true, and the second element,
    // with 4, is passed over.
    EXPECT_TRUE(readExact(replace(exampleXml(), "<uiCount type=\"attr\">3</uiCount>\n",
                                  "<uiCount type=\"attr\">3</uiCount>\n<uiCount type=\"attr\">4</uiCount>\n"),
                          holder));
    EXPECT_TRUE(hasLogLine(testing::internal::GetCapturedStdout(), "WARNING", "XMLMarkupUnserializer",
                           "unserializeObject",
                           "Duplicated attribute name uiCount while unserialize into class Holder"));
    EXPECT_EQ(holder.uiCount, 3u);

    OMString mainName, styleSheet;
    testing::internal::CaptureStdout();
    // The size of 10 is not zero, so it is the null pointer that has to be refused here. The
    // message comes from initBuffer of the buffer class, not from the reader.
    EXPECT_FALSE(XMLMarkupUnserializer().unserialize(nullptr, 10, holder, mainName, styleSheet));
    EXPECT_TRUE(hasLogLine(testing::internal::GetCapturedStdout(), "ERROR", "BufferMngtForUnserialization",
                           "initBuffer", "Buffer pointer is NULL"));
}

// Reads every prefix of both texts into both types. A read may succeed only for the type the text
// holds, and only when nothing but the last line feed is missing.
TEST(XmlMarkupBadInput, EveryTruncationFailsCleanly)
{
    const std::string texts[] = {exampleXml("R", "S"), treeText()};
    testing::internal::CaptureStdout();
    for (const std::string& full : texts) {
        // Tells the two texts apart, and so which of the two objects is expected to load.
        const bool isHolder = full.find("<Holder") != std::string::npos;
        // The upper bound is included, so the whole text is read too. For a text of 100
        // characters, lengths 99 and 100 count as complete and 0 to 98 have to fail.
        for (std::size_t length = 0; length <= full.size(); ++length) {
            const std::string cut = full.substr(0, length);
            Node node;
            Holder holder;
            // The closing root element is the last thing read: only its line feed may be missing.
            const bool complete = length + 1 >= full.size();
            EXPECT_EQ(readExact(cut, node), complete && !isHolder) << length;
            EXPECT_EQ(readExact(cut, holder), complete && isHolder) << length;
            OMString className;
            // Whether a prefix reaches the class name depends on where it was cut, so the result
            // is not checked; the call matters for the bounds of its reads.
            classNameExact(cut, className);
        }
    }
    // Ends the capture and drops the many error lines that the cut texts have caused.
    testing::internal::GetCapturedStdout();
}

// No result is checked, as a mutated text may still be valid: the test passes when no read crashes
// or leaves its block. The seed is a constant, so that a failing round can be run again.
TEST(XmlMarkupBadInput, RandomAndMutatedTexts)
{
    Random random(0x5EED);
    // Made of markup characters and the letters of the form's keywords, so random texts get past
    // the first checks more often. The 0x07 stands last because a hex escape would swallow hex
    // digits that follow it.
    const std::string alphabet = "<>/?! =\"_typeattrclasslinkpers_supportobj_identvalue\n\r0123456789Node&;#x\x07";
    const std::string base = treeText();
    testing::internal::CaptureStdout();
    for (int round = 0; round < 3000; ++round) {
        const std::string text = randomText(random, round, alphabet, base);
        // The same text goes into three types, since the type decides which attributes and links
        // are accepted on the way.
        Node node;
        readExact(text, node);
        Holder holder;
        readExact(text, holder);
        AllKinds kinds;
        readExact(text, kinds);
        OMString className;
        classNameExact(text, className);
    }
    testing::internal::GetCapturedStdout();
}

TEST(XmlMarkupBadInput, DeepNestingIsRefusedBeforeTheStackRunsOut)
{
    // Builds a chain of depth Node objects, each inside the itsSpare link of the one before:
    // nested(1) is the main object alone, nested(3) adds two more with idents 1 and 2. The idents
    // must differ from each other and from the main object's 0, or the reader would refuse them as
    // duplicates.
    auto nested = [](int depth) {
        std::string text = kHead + "<Node type=\"class\">\n";
        for (int i = 1; i < depth; ++i)
            text += "<itsSpare type=\"link\">\n<obj_ident value=\"" + std::to_string(i)
                    + "\"/>\n<Node type=\"class\">\n";
        // Closes the inner objects with their links; the main object has no link around it and is
        // closed after the loop.
        for (int i = 1; i < depth; ++i)
            text += "</Node>\n</itsSpare>\n";
        return text + "</Node>\n</R>\n";
    };
    Node shallow;
    // The limit itself is still allowed; only a deeper text is refused.
    EXPECT_TRUE(readExact(nested(XMLMarkupUnserializer::kMaxNesting), shallow));
    Node deep;
    testing::internal::CaptureStdout();
    // Far more levels than the limit, so the refusal has to come on the way down. The message
    // spells out the limit as 256, so the expected text must follow if that number changes.
    EXPECT_FALSE(readExact(nested(100000), deep));
    EXPECT_TRUE(hasLogLine(testing::internal::GetCapturedStdout(), "ERROR", "XMLMarkupUnserializer",
                           "unserializeObject", "Objects nested deeper than 256 while unserialize into class Node"));
}
