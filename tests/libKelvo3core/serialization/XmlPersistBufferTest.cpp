/*
 * Checks the buffer through which persistent items store themselves as XML text and load
 * themselves back. Store fills the buffer, getBuffer gives the text, and Load reads what the last
 * Store, setBuffer or setData left there. The stored text is compared with that of
 * XMLMarkupSerializer, so the two writers are held to one form, while the buffer's own reading is
 * stricter about layout than the XML reader. Return codes seen here are 0 for success, -2 for a
 * text that can't be loaded and -3 for a store that ends inside an open relation.
 */
#include "MarkupTestHelpers.h"
#include "MarkupTestTree.h"
#include "PersistTestItems.h"
#include "XmlTestSupport.h"

#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/factory/SerializerFactory.h"
#include "serialization/xml/XMLMarkUpPSBuffer.h"
#include "serialization/xml/XMLMarkupSerializer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace persisttest;
using markuptest::countLines;
using markuptest::hasLogLine;
using markuptest::replace;
using xmltest::exampleXml;

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace xmlpersistbuffertest {

namespace {

// The first line of each stored text. It is compared byte for byte, including the blank before the
// closing question mark.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n";

// Keeps the return code of a load together with its log, since some tests need both and others
// print the log to explain a failed code.
struct LoadResult {
    int code = 0;
    std::string log;
};

// Loads text into a Scripted item whose reading pass is read(s), with what it logs.
LoadResult loadWith(const std::string& text, const std::function<void(PersistenceSupport*)>& read)
{
    // The read function runs inside the capture, so it must not start one of its own.
    LoadResult result;
    testing::internal::CaptureStdout();
    result.code = loadScripted<XMLMarkUpPSBuffer>(text, read);
    result.log = testing::internal::GetCapturedStdout();
    return result;
}

// A document holding one object "S" with the given parameter lines.
std::string withParams(const std::string& lines)
{
    // The lines go in without escaping, and each has to bring its own line feed. The class name S
    // is the one a Scripted item stores itself under, and XMLFile is the default root name.
    return kDeclaration + "<XMLFile type=\"pers_support\">\n<obj_ident value=\"0\"/>\n<S type=\"class\">\n" + lines
           + "</S>\n</XMLFile>\n";
}

// An item stored and loaded through the XML markup form.
class Document : public SerializableCompatiblePersistentItem {
public:
    OMString sTitle;
    // The name becomes the element name in the text, which the last test relies on when it renames
    // that element.
    const OMString& getClassName() const override
    {
        static const OMString name("Document");
        return name;
    }
    void resetToDefault() override { sTitle = ""; }
    // Number and name have to be the same here and in unserializeAttributes, or the title would
    // not find its way back.
    void serializeAttributes(SerializerForAttributes& s) const override { s.serializeAttribute(1, "sTitle", sTitle); }
    void unserializeAttributes(UnserializerForAttributes& u) override { u.unserializeAttribute(1, "sTitle", &sTitle); }
};

} // namespace

// Stores the example and compares it both with the fixed text and with the output of the XML
// writer. Further stores into the same buffer then show which settings last and which are used up.
TEST(XmlPersistBuffer, HolderExampleStoresTheNineteenLines)
{
    auto holder = PHolder::example();
    XMLMarkUpPSBuffer buffer;
    ASSERT_EQ(holder->Store(&buffer), 0);
    EXPECT_EQ(buffer.getBuffer().str(), exampleXml());
    EXPECT_EQ(countLines(buffer.getBuffer().str()), 19);
    EXPECT_TRUE(xmltest::isWellFormed(buffer.getBuffer().str()));
    // The same text as the XML writer gives for the same tree.
    RhpString written;
    ASSERT_TRUE(XMLMarkupSerializer().serialize(*markuptest::Holder::example(), written, "", ""));
    EXPECT_EQ(buffer.getBuffer(), written);

    // The style-sheet line stands second and survives stores; a root name set before a store names that store
    // only.
    buffer.setStyleSheet("Status");
    buffer.setRootName("Cfg");
    EXPECT_EQ(buffer.getRootName(), "Cfg");
    ASSERT_EQ(holder->Store(&buffer), 0);
    EXPECT_EQ(buffer.getBuffer().str(), exampleXml("Cfg", "Status"));
    // The store has used up the name Cfg, and the buffer is back at its default.
    EXPECT_EQ(buffer.getRootName(), "XMLFile");
    EXPECT_EQ(buffer.getStyleSheet(), "Status");
    // The result is one document, not two: a store replaces the text in the buffer, whereas the
    // factory appends to its container.
    ASSERT_EQ(holder->Store(&buffer), 0);
    EXPECT_EQ(buffer.getBuffer().str(), exampleXml("XMLFile", "Status"));
    EXPECT_TRUE(buffer.isXMLMarkUp());
    EXPECT_FALSE(buffer.isMarkUp());
}

// Loads the example in four layouts: plain, with names, with carriage returns, and with an empty
// line after each line.
TEST(XmlPersistBuffer, HolderExampleLoadsBack)
{
    std::string crlf, spaced;
    for (char c : exampleXml("Cfg", "Status")) {
        // Both branches have to be strings, since a literal and a character have no common type
        // for the conditional operator.
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        spaced += c == '\n' ? std::string("\n\n") : std::string(1, c);
    }
    for (const std::string& text : {exampleXml(), exampleXml("Cfg", "Status"), crlf, spaced}) {
        XMLMarkUpPSBuffer buffer;
        buffer.setBuffer(text);
        PHolder holder;
        ASSERT_EQ(holder.Load(&buffer, 0), 0) << text;
        markuptest::expectExampleValues(holder);
        // The root name comes from the loaded text. Only the first of the four lacks the name Cfg,
        // as the other two variants are made from the named example.
        EXPECT_EQ(buffer.getRootName(), text == exampleXml() ? "XMLFile" : "Cfg");
        // The same buffer loads its text again, in either mode.
        PHolder again;
        ASSERT_EQ(again.Load(&buffer, 1), 0);
        markuptest::expectExampleValues(again);
        // Loading must leave the text as it was, carriage returns and empty lines included;
        // otherwise a second load would start from something else.
        EXPECT_EQ(buffer.getBuffer().str(), text);
    }
}

// Besides the characters that need escaping, the values hold slashes and question marks, also in
// first place, where a reader could take them for part of a closing tag or an instruction.
TEST(XmlPersistBuffer, TextValuesRoundTripAndKeepTheDocumentWellFormed)
{
    const std::string values[] = {"He said \"a<b\" & 'c>d'\nnext", "a<b>c", "x&lt;y", "1/2", "a?b", "/x", "?x"};
    for (const std::string& value : values) {
        Scripted item;
        // The function refers to the item and the value by reference, which is sound because both
        // outlive the Store call in the same round.
        item.store = [&](PersistenceSupport* s) {
            s->beginStore(&item);
            s->writeText("sText", value);
            // A number follows the text, so a value that upsets the reading also spoils the
            // parameter after it.
            s->writeInt("iAfter", 4);
            return s->endStore(&item);
        };
        XMLMarkUpPSBuffer buffer;
        ASSERT_EQ(item.Store(&buffer), 0);
        const std::string text = buffer.getBuffer().str();
        std::string why;
        EXPECT_TRUE(xmltest::isWellFormed(text, &why)) << text << why;
        // Six lines of frame and two parameters make 8. The value with a line feed gives 8 as
        // well, because the line feed is written as a number reference.
        EXPECT_EQ(countLines(text), 8) << text;
        // The starting text tells a parameter that was not read from one that was read as empty.
        OMString read("untouched");
        int32_t after = 0;
        const LoadResult result = loadWith(text, [&](PersistenceSupport* s) {
            s->readText("sText", read);
            s->readInt("iAfter", after);
        });
        ASSERT_EQ(result.code, 0) << text << result.log;
        EXPECT_EQ(read, value);
        EXPECT_EQ(after, 4);
    }

    Scripted item;
    item.store = [&](PersistenceSupport* s) {
        s->beginStore(&item);
        s->writeText("s", "a<b>c & \"d\"\ne");
        return s->endStore(&item);
    };
    XMLMarkUpPSBuffer buffer;
    ASSERT_EQ(item.Store(&buffer), 0);
    EXPECT_EQ(buffer.getBuffer().str(), withParams("<s type=\"attr\">a&lt;b&gt;c &amp; \"d\"&#10;e</s>\n"));
}

TEST(XmlPersistBuffer, ParameterReads)
{
    // The starting values are unlike anything in the text, so a parameter left untouched can be
    // told from one that was read.
    OMString oldForm, entity, empty("keep");
    int32_t number = 9, emptyNumber = 9;
    double real = 0;
    bool flag = false, asked = true;
    // The first literal is split after 0x07 because the d that follows is a hex digit and would
    // become part of the escape. The line with the question mark has no proper end, and the load
    // has to pass over it and still find the parameter behind it.
    LoadResult result = loadWith(withParams("<t type=\"attr\">a&lt;b&gt;c\x07"
                                            "d</t>\n"
                                            "<e type=\"attr\">x&lt;y &amp;</e>\n"
                                            "<z type=\"attr\"></z>\n"
                                            "<ze type=\"attr\"></ze>\n"
                                            "<n type=\"attr\">12</n>\n"
                                            "<r type=\"attr\">2.5e3</r>\n"
                                            "<?anything at all\n"
                                            "<b type=\"attr\">true</b>\n"),
                                 [&](PersistenceSupport* s) {
                                     s->readText("t", oldForm);
                                     s->readText("e", entity);
                                     s->readText("z", empty);
                                     s->readInt("ze", emptyNumber);
                                     s->readInt("n", number);
                                     s->readDouble("r", real);
                                     s->readBool("b", flag);
                                     // The parameter n has been read by now, and hasParam no
                                     // longer reports it.
                                     asked = s->hasParam("n");
                                 });
    ASSERT_EQ(result.code, 0) << result.log;
    // Entities are decoded and the 0x07 becomes a line feed, just as in the XML reader.
    EXPECT_EQ(oldForm, "a<b>c\nd");
    EXPECT_EQ(entity, "x<y &");
    // A parameter element with nothing inside adds no parameter.
    EXPECT_EQ(empty, "keep");
    EXPECT_EQ(emptyNumber, 9);
    EXPECT_EQ(number, 12);
    EXPECT_EQ(real, 2500.0);
    EXPECT_TRUE(flag);
    EXPECT_FALSE(asked);

    // Elements that follow one another on one line are read one after the other.
    number = 0;
    result = loadWith(withParams("<n type=\"attr\">12</n><m type=\"attr\">3</m>\n"),
                      [&](PersistenceSupport* s) { s->readInt("m", number); });
    ASSERT_EQ(result.code, 0) << result.log;
    EXPECT_EQ(number, 3);
}

// Each case spoils the good example in one place and has to give -2. Some of them, such as a
// leading blank or a missing last line feed, are accepted by the XML reader but not by this
// buffer.
TEST(XmlPersistBuffer, RejectedTextsAndTheirMessages)
{
    const std::string good = exampleXml();
    // An empty message stands for a load that fails without logging anything, and the loop then
    // checks that the log is empty.
    struct Case {
        std::string text;
        std::string message;
    } cases[] = {
        {replace(good, "<uiCount", " <uiCount"), "error of the file format"},
        {replace(good, "<uiCount", "x<uiCount"), "error of the file format"},
        {replace(good, "<uiCount type=\"attr\">", "<uiCount>"), "error of the file format"},
        {replace(good, "<uiCount type=\"attr\">", "<uiCount kind=\"attr\">"), "error of the file format"},
        {replace(good, "<uiCount type=\"attr\">", "<uiCount type=\n\"attr\">"), "error of the file format"},
        {replace(good, "<uiCount type=\"attr\">3</uiCount>", "<uiCount type=\"attr\"></uiCount>\n3"),
         "parse error, no attribute markup before"},
        {replace(good, "3</uiCount>", "3</uiCounter>"), "File Fomat error: param CloseMarkup != param OpenMarkup"},
        {replace(good, "<obj_ident value=\"0\"/>", "<itsX type=\"link\">\n</itsX>"),
         "parse error, link markup can't be the first markup"},
        {replace(good, "<Item type=\"class\">", "<Item type=\"pers_support\">"), "no block should be created before"},
        {replace(good, "</Item>", "</Holder>"), ""},
        {replace(good, "</itsItem>\n", ""), ""},
        {good.substr(0, good.size() - 1), ""},
    };
    for (const Case& c : cases) {
        XMLMarkUpPSBuffer buffer;
        buffer.setBuffer(c.text);
        PHolder holder;
        testing::internal::CaptureStdout();
        EXPECT_EQ(holder.Load(&buffer, 0), -2) << c.text;
        const std::string log = testing::internal::GetCapturedStdout();
        if (c.message.empty()) {
            EXPECT_EQ(log, "") << c.text;
        } else {
            EXPECT_TRUE(hasLogLine(log, "ERROR", "XMLMarkUpPSBuffer", "XMLFile::parseLine", c.message))
                << c.text << log;
        }
        // The failed load leaves the buffer idle: a good text loads next.
        buffer.setBuffer(good);
        EXPECT_EQ(holder.Load(&buffer, 0), 0);
        markuptest::expectExampleValues(holder);
    }

    // Nests five links more than the limit allows. Every opening has its closing, so the text
    // isn't refused for a missing one.
    std::string deep = kDeclaration + "<R type=\"pers_support\">\n<obj_ident value=\"0\"/>\n<Holder type=\"class\">\n";
    for (int i = 0; i < XMLMarkUpPSBuffer::kMaxDepth + 5; ++i)
        deep += "<r type=\"link\">\n";
    for (int i = 0; i < XMLMarkUpPSBuffer::kMaxDepth + 5; ++i)
        deep += "</r>\n";
    deep += "</Holder>\n</R>\n";
    XMLMarkUpPSBuffer buffer;
    buffer.setBuffer(deep);
    PHolder holder;
    EXPECT_EQ(holder.Load(&buffer, 0), -2);
}

// The first item points forward to the second and the third points back to the first. The list has
// ident 0 and the items 1 to 3 in the order they are stored, so ident 2 is mentioned in the text
// before its object appears.
TEST(XmlPersistBuffer, ListsAndLinksBetweenItems)
{
    PList list;
    list.sName = "l";
    PItem* first = list.add(1);
    PItem* second = list.add(2);
    PItem* third = list.add(3);
    first->itsPeer = second;
    third->itsPeer = first;
    XMLMarkUpPSBuffer buffer;
    ASSERT_EQ(list.Store(&buffer), 0);
    EXPECT_EQ(buffer.getBuffer().str(),
              kDeclaration
                  + "<XMLFile type=\"pers_support\">\n<obj_ident value=\"0\"/>\n<List type=\"class\">\n"
                    "<sName type=\"attr\">l</sName>\n<itsItems type=\"link\">\n"
                    "<obj_ident value=\"1\"/>\n<Item type=\"class\">\n<iCode type=\"attr\">1</iCode>\n"
                    "<itsPeer type=\"link\">\n<obj_ident value=\"2\"/>\n</itsPeer>\n</Item>\n"
                    "<obj_ident value=\"2\"/>\n<Item type=\"class\">\n<iCode type=\"attr\">2</iCode>\n</Item>\n"
                    "<obj_ident value=\"3\"/>\n<Item type=\"class\">\n<iCode type=\"attr\">3</iCode>\n"
                    "<itsPeer type=\"link\">\n<obj_ident value=\"1\"/>\n</itsPeer>\n</Item>\n"
                    "</itsItems>\n</List>\n</XMLFile>\n");
    PList copy;
    testing::internal::CaptureStdout();
    ASSERT_EQ(copy.Load(&buffer, 0), 0);
    const std::string log = testing::internal::GetCapturedStdout();
    // Stops here if entries are missing, as the lines below index the list.
    ASSERT_EQ(copy.itsItems.size(), 3u);
    EXPECT_EQ(copy.itsItems[1]->iCode, 2);
    // The link back finds its object, because ident 1 was loaded earlier; the forward link stays
    // null and only costs a warning.
    EXPECT_EQ(copy.itsItems[2]->itsPeer, copy.itsItems[0].get());
    EXPECT_EQ(copy.itsItems[0]->itsPeer, nullptr);
    EXPECT_TRUE(hasLogLine(log, "WARNING", "XMLMarkUpPSBuffer", "loadLink",
                           "Link itsPeer to LinkIdent=2 refers to an object loaded later, link left empty"));

    // The main object's end of store inside an open relation: -3, text unchanged.
    Scripted open;
    open.store = [&](PersistenceSupport* s) {
        s->beginStore(&open);
        // The relation is never ended, so the store finishes while it is still open.
        s->beginRelation("itsOpen");
        return s->endStore(&open);
    };
    buffer.setBuffer("before");
    EXPECT_EQ(open.Store(&buffer), -3);
    // A store that fails keeps the earlier text, so the caller loses nothing.
    EXPECT_EQ(buffer.getBuffer(), "before");
}

// A serializable item stored in the buffer has to give the same text as the XML writer called
// directly with the same names. Loading then goes through a second buffer, so nothing can come
// from the state of the first.
TEST(XmlPersistBuffer, SerializableItemsGoThroughTheXmlForm)
{
    SerializerFactory factory;
    Document document;
    document.sTitle = "a < b & c";
    XMLMarkUpPSBuffer buffer;
    buffer.setRootName("ConfigFile");
    buffer.setStyleSheet("Status");
    ASSERT_EQ(document.Store(&buffer), 0);
    RhpString written;
    ASSERT_TRUE(XMLMarkupSerializer().serialize(document, written, "ConfigFile", "Status"));
    EXPECT_EQ(buffer.getBuffer(), written);
    EXPECT_NE(written.str().find("<sTitle type=\"attr\">a &lt; b &amp; c</sTitle>"), std::string::npos);

    XMLMarkUpPSBuffer other;
    other.setData(buffer.getBuffer());
    Document copy;
    ASSERT_EQ(copy.Load(&other, 0), 0);
    EXPECT_EQ(copy.sTitle, "a < b & c");
    // The second buffer was never given these names, so they can only come from the loaded text.
    EXPECT_EQ(other.getRootName(), "ConfigFile");
    EXPECT_EQ(other.getStyleSheet(), "Status");

    // The persistent-item face of the buffer reads the same text.
    OMString title;
    // The Scripted item accepts only its own class name, so the element is renamed to S. Opening
    // and closing both have to change, or they would no longer match.
    const LoadResult result = loadWith(replace(replace(written.str(), "<Document", "<S"), "</Document", "</S"),
                                       [&](PersistenceSupport* s) { s->readText("sTitle", title); });
    ASSERT_EQ(result.code, 0) << result.log;
    EXPECT_EQ(title, "a < b & c");
}

} // namespace xmlpersistbuffertest
