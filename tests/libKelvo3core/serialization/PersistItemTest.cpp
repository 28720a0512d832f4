/*
 * Checks that persistent items travel through a markup text support and back, and that refused
 * supports give an error result. sample() builds a Document that owns two items and links to one
 * of them; Store turns it into text held by a support, and Load fills a second Document from such
 * text. OtherSupport has switches that move the failure from one step of the exchange to the next.
 * Serializers come from a singleton factory, so a MarkupTestFactory has to be alive before a
 * Document can be stored or loaded.
 */
#include "MarkupTestFactory.h"
#include "MarkupTestHelpers.h"
#include "MarkupTestTree.h"

#include "serialization/markup/MarkUpPSBuffer.h"
#include "serialization/PersistentItem.h"
#include "serialization/SerializableCompatiblePersistentItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace markuptest;

namespace {

class Document : public SerializableCompatiblePersistentItem {
public:
    OMString sTitle;
    std::vector<std::unique_ptr<Item>> itsItems;
    Item* itsMain = nullptr;

    const OMString& getClassName() const override
    {
        static const OMString name("Document");
        return name;
    }
    void resetToDefault() override
    {
        sTitle = "";
        itsItems.clear();
        // itsMain owns nothing and points into itsItems, so it must not outlive the items just
        // cleared.
        itsMain = nullptr;
    }
    void serializeAttributes(SerializerForAttributes& s) const override { s.serializeAttribute(1, "sTitle", sTitle); }
    void unserializeAttributes(UnserializerForAttributes& u) override { u.unserializeAttribute(1, "sTitle", &sTitle); }
    void serializeCompositions(SerializerForCompositions& s) const override
    {
        std::vector<const Serializable*> list;
        for (const auto& item : itsItems)
            list.push_back(item.get());
        s.serializeCompositionList("itsItems", list);
    }
    void serializeLinks(SerializerForLinks& s) const override { s.serializeLink("itsMain", itsMain); }
    Serializable* unserializeGetCompositionPointer(const OMString& role, const OMString& className, unsigned,
                                                   bool&) override
    {
        if (role != "itsItems" || className != "Item")
            return nullptr;
        // The item is created with its defaults and handed back to be filled. Holding it by
        // unique_ptr keeps its address fixed while the vector grows, which itsMain relies on.
        itsItems.push_back(std::make_unique<Item>());
        return itsItems.back().get();
    }
    bool unserializeSetLink(const OMString& name, unsigned, Serializable* target) override
    {
        // A null target, or one that is not an Item, leaves itsMain null, and the link is then
        // reported as not set.
        itsMain = dynamic_cast<Item*>(target);
        return name == "itsMain" && itsMain != nullptr;
    }
};

// A support of another kind, whose text exchange can be made to fail.
class OtherSupport : public MarkUpPSBuffer {
public:
    bool markup = false;
    bool xml = false;
    bool exchangeWorks = true;
    bool isMarkUp() override { return markup; }
    bool isXMLMarkUp() override { return xml; }
    // With exchangeWorks false the base class is not reached, so the text already held stays as it
    // was.
    bool setData(const OMString& data) override { return exchangeWorks && MarkUpPSBuffer::setData(data); }
    bool getData(OMString& data) override { return exchangeWorks && MarkUpPSBuffer::getData(data); }
};

// Overrides neither Store nor Load, so calls to them run the inherited versions.
class Plain : public PersistentItem {
public:
    void clearContent() override {}
    const OMString& getClassName() const override
    {
        static const OMString name("Plain");
        return name;
    }
    void newLink(const OMString&, const OMString&) override {}
};

std::unique_ptr<Document> sample()
{
    auto document = std::make_unique<Document>();
    document->sTitle = "two items";
    for (int code : {5, 6}) {
        document->itsItems.push_back(std::make_unique<Item>());
        document->itsItems.back()->iCode = code;
    }
    // The target is the second item, with code 6, so a link wrongly resolved to the first item
    // would show.
    document->itsMain = document->itsItems[1].get();
    return document;
}

} // namespace

TEST(PersistItem, PlainItemsDoNothing)
{
    Plain plain;
    MarkUpPSBuffer buffer;
    buffer.setBuffer("text");
    EXPECT_EQ(plain.Store(&buffer), 0);
    EXPECT_EQ(plain.Load(&buffer, 0), 0);
    EXPECT_EQ(buffer.getBuffer(), "text");
}

TEST(PersistItem, StoreAndLoadThroughAMarkupBuffer)
{
    // Has to live until the end of the test, since both Store and Load need the factory.
    MarkupTestFactory factory;
    auto document = sample();
    MarkUpPSBuffer buffer(OMString("Cfg"));
    ASSERT_EQ(document->Store(&buffer), 0);
    const std::string text = buffer.getBuffer().str();
    // Idents follow the order of writing: 0 for the document, 1 and 2 for the items. The link
    // holds only the ident of its target, here 2, and not the item's content.
    EXPECT_EQ(text, "<Cfg>\n__Ident : 0\n<Document>\nsTitle : two items\n<itsItems>\n"
                    "__Ident : 1\n<Item>\niCode : 5\n</Item>\n__Ident : 2\n<Item>\niCode : 6\n</Item>\n</itsItems>\n"
                    "<itsMain>\n__Ident : 2\n</itsMain>\n</Document>\n</Cfg>\n");

    // Built without a root name, so the name checked below can only come from the text.
    MarkUpPSBuffer other;
    other.setData(text);
    Document copy;
    ASSERT_EQ(copy.Load(&other, 0), 0);
    EXPECT_EQ(copy.sTitle, "two items");
    ASSERT_EQ(copy.itsItems.size(), 2u);
    // The ident must resolve to the copy's own second item, not to the one in the original
    // document.
    EXPECT_EQ(copy.itsMain, copy.itsItems[1].get());
    // The main node name found in the text is handed to the support.
    EXPECT_EQ(other.getRootName(), "Cfg");
    EXPECT_EQ(other.getBuffer().str(), text);
}

// Meets the obstacles one at a time: no factory, wrong kind of support, failed exchange, unserved
// type, empty text. The earlier obstacle is removed before the next is tried, so a failure can be
// put down to one cause. Store answers -3 and Load -2 throughout.
TEST(PersistItem, RefusedSupportsAndFailures)
{
    auto document = sample();
    MarkUpPSBuffer buffer;
    buffer.setBuffer("unchanged");
    testing::internal::CaptureStdout();
    EXPECT_EQ(document->Store(&buffer), -3);
    EXPECT_EQ(document->Load(&buffer, 0), -2);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(hasLogLine(log, "ERROR", "SerializableCompatiblePersistentItem", "Store",
                           "SerializerFactory singleton is not instanciated, not possible to Store class Document"));
    EXPECT_TRUE(hasLogLine(log, "ERROR", "SerializableCompatiblePersistentItem", "Load",
                           "SerializerFactory singleton is not instanciated, not possible to Load class Document"));
    EXPECT_EQ(buffer.getBuffer(), "unchanged");

    // Must come after the calls above, which rely on there being no factory.
    MarkupTestFactory factory;
    OtherSupport other;
    testing::internal::CaptureStdout();
    EXPECT_EQ(document->Store(&other), -3);
    EXPECT_EQ(document->Load(&other, 0), -2);
    // A null support is answered with the same error result as an unsuitable one.
    EXPECT_EQ(document->Store(nullptr), -3);
    log = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(hasLogLine(log, "ERROR", "SerializableCompatiblePersistentItem", "Store",
                           "Error on support type, not possible to Store class Document"));
    EXPECT_TRUE(hasLogLine(log, "ERROR", "SerializableCompatiblePersistentItem", "Load",
                           "Error on support type, not possible to Load class Document"));

    // This passes the check on the support type, so the failure now comes from setData and
    // getData.
    other.markup = true;
    other.exchangeWorks = false;
    testing::internal::CaptureStdout();
    EXPECT_EQ(document->Store(&other), -3);
    EXPECT_EQ(document->Load(&other, 0), -2);
    log = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(hasLogLine(log, "ERROR", "SerializableCompatiblePersistentItem", "Store",
                           "Not able to set the data into the support, not possible to Store class Document"));
    EXPECT_TRUE(hasLogLine(log, "ERROR", "SerializableCompatiblePersistentItem", "Load",
                           "Not able to get the data from the support, not possible to Load class Document"));

    // An XML markup support asks the factory for type 5, which this factory does not serve.
    other.xml = true;
    // The exchange has to work again, both for setData to keep the text below and for the refusal
    // to come from the type.
    other.exchangeWorks = true;
    other.setData("kept");
    EXPECT_EQ(document->Store(&other), -3);
    // A Store that gets no serializer must leave the earlier text of the support in place.
    EXPECT_EQ(other.getBuffer(), "kept");

    // An empty text cannot be read.
    MarkUpPSBuffer empty;
    Document copy;
    EXPECT_EQ(copy.Load(&empty, 0), -2);
}

TEST(PersistItem, SerializableEntryPointsReachTheMarkupForm)
{
    MarkupTestFactory factory;
    auto holder = Holder::example();
    RhpBinary bytes;
    ASSERT_TRUE(holder->serialize(bytes, SERIALIZATION_MARKUP));
    Holder copy;
    Enum_SerializationType type = SERIALIZATION_AUTODETECTION;
    ASSERT_TRUE(copy.unserialize(bytes, type));
    // The detected type is not written back, so the same variable can be passed on to
    // unserializeClassName.
    EXPECT_EQ(type, SERIALIZATION_AUTODETECTION);
    EXPECT_EQ(copy.itsFavourite, copy.itsItem.get());
    OMString className;
    EXPECT_TRUE(factory.unserializeClassName(bytes, className, type, 0, 0));
    EXPECT_EQ(className, "Holder");
}
