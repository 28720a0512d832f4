// Hostile shapes for the persistence buffers: chains of composed items nested up to and past the depth limit
// in both buffers, XML lines that hold a whole document or thousands of elements, and a relation of many items.
#include "MarkupTestHelpers.h"
#include "PersistTestItems.h"

#include "serialization/markup/MarkUpPSBuffer.h"
#include "serialization/xml/XMLMarkUpPSBuffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace persisttest;

namespace {

// An item composing the next one of its chain; each stores its level.
class PChain : public PersistentItem {
public:
    int32_t iLevel = 0;
    std::unique_ptr<PChain> itsNext;

    static std::unique_ptr<PChain> make(int items)
    {
        auto first = std::make_unique<PChain>();
        PChain* last = first.get();
        for (int level = 1; level < items; ++level) {
            last->itsNext = std::make_unique<PChain>();
            last = last->itsNext.get();
            last->iLevel = level;
        }
        return first;
    }
    int Store(PersistenceSupport* s) override
    {
        if (s->beginStore(this) != 0)
            return -3;
        s->writeInt("iLevel", iLevel);
        if (itsNext)
            s->storeComposition("itsNext", itsNext.get());
        return s->endStore(this);
    }
    int Load(PersistenceSupport* s, const int& mode) override
    {
        if (!beginItemLoad(s, this, mode))
            return -2;
        s->readInt("iLevel", iLevel);
        s->loadComposition("itsNext", itsNext.get(), 0);
        s->endLoad(this, 0);
        return 0;
    }
    void clearContent() override { itsNext.reset(); }
    const OMString& getClassName() const override
    {
        static const OMString name("Chain");
        return name;
    }
    void newLink(const OMString& className, const OMString& relationName) override
    {
        if (className == "Chain" && relationName == "itsNext")
            itsNext = std::make_unique<PChain>();
    }
    // Items in the chain when every level holds its own number, else -1.
    int length() const
    {
        int items = 0;
        for (const PChain* item = this; item != nullptr; item = item->itsNext.get()) {
            if (item->iLevel != items)
                return -1;
            ++items;
        }
        return items;
    }
};

template <typename Buffer>
std::string stored(PersistentItem& item)
{
    Buffer buffer;
    EXPECT_EQ(item.Store(&buffer), 0);
    return buffer.getBuffer().str();
}

template <typename Buffer>
void checkDeepChains()
{
    // The item of level k is a block at depth 2k + 1 (its relation block at 2k + 2): 500 items reach depth 999.
    const int deepest = (Buffer::kMaxDepth - 1) / 2 + 1;
    const struct {
        int items;
        bool loads;
    } cases[] = {{deepest - 1, true}, {deepest, true}, {deepest + 1, false}, {deepest + 50, false}};
    for (const auto& c : cases) {
        const auto chain = PChain::make(c.items);
        const std::string text = stored<Buffer>(*chain);
        Buffer buffer;
        buffer.setBuffer(text);
        PChain read;
        testing::internal::CaptureStdout();
        const int code = read.Load(&buffer, 0);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, c.loads ? 0 : -2) << c.items;
        if (c.loads) {
            EXPECT_EQ(read.length(), c.items);
        }
        // The buffer is idle again: a short chain loads next.
        const auto small = PChain::make(3);
        buffer.setBuffer(stored<Buffer>(*small));
        EXPECT_EQ(read.Load(&buffer, 0), 0);
        EXPECT_EQ(read.length(), 3);
    }
}

// The text with every line after the XML declaration joined into one.
std::string joinedAfterDeclaration(const std::string& text)
{
    const std::size_t first = text.find('\n') + 1;
    std::string joined = text.substr(0, first);
    for (std::size_t i = first; i < text.size(); ++i) {
        if (text[i] != '\n')
            joined += text[i];
    }
    return joined + "\n";
}

} // namespace

TEST(PersistBufferHostileShapes, MarkupChainsLoadUpToTheDepthLimit)
{
    checkDeepChains<MarkUpPSBuffer>();
}

TEST(PersistBufferHostileShapes, XmlChainsLoadUpToTheDepthLimit)
{
    checkDeepChains<XMLMarkUpPSBuffer>();
}

// A relation of many items, some linked to an earlier one, is read back whole and in order.
template <typename Buffer>
void checkWideRelation()
{
    const int count = 12000;
    PList list;
    list.sName = "wide";
    for (int i = 0; i < count; ++i)
        list.add(i * 3);
    for (int i = 5; i < count; i += 5)
        list.itsItems[static_cast<std::size_t>(i)]->itsPeer = list.itsItems[static_cast<std::size_t>(i - 4)].get();
    Buffer buffer;
    ASSERT_EQ(list.Store(&buffer), 0);

    PList read;
    ASSERT_EQ(read.Load(&buffer, 0), 0);
    EXPECT_EQ(read.sName, "wide");
    ASSERT_EQ(read.itsItems.size(), static_cast<std::size_t>(count));
    int wrong = 0;
    for (std::size_t i = 0; i < read.itsItems.size(); ++i) {
        const PItem* peer = i % 5 == 0 && i > 0 ? read.itsItems[i - 4].get() : nullptr;
        wrong += read.itsItems[i]->iCode != static_cast<int32_t>(i * 3) || read.itsItems[i]->itsPeer != peer;
    }
    EXPECT_EQ(wrong, 0);
}

TEST(PersistBufferHostileShapes, AWideRelationIsReadWholeInBothBuffers)
{
    checkWideRelation<MarkUpPSBuffer>();
    checkWideRelation<XMLMarkUpPSBuffer>();
}

TEST(PersistBufferHostileShapes, AnXmlDocumentOnOneLineLoadsAsOnManyLines)
{
    PList list;
    list.sName = "many";
    for (int i = 0; i < 3000; ++i)
        list.add(i)->itsPeer = nullptr;
    for (int i = 1; i < 3000; i += 7)
        list.itsItems[static_cast<std::size_t>(i)]->itsPeer = list.itsItems[static_cast<std::size_t>(i - 1)].get();
    const std::string text = stored<XMLMarkUpPSBuffer>(list);
    const std::string joined = joinedAfterDeclaration(text);
    ASSERT_EQ(markuptest::countLines(joined), 2);

    for (const std::string* source : {&text, &joined}) {
        XMLMarkUpPSBuffer buffer;
        buffer.setBuffer(*source);
        PList read;
        ASSERT_EQ(read.Load(&buffer, 0), 0);
        EXPECT_EQ(read.sName, "many");
        ASSERT_EQ(read.itsItems.size(), 3000u);
        for (std::size_t i = 0; i < read.itsItems.size(); ++i) {
            EXPECT_EQ(read.itsItems[i]->iCode, static_cast<int32_t>(i));
            const PItem* peer = i % 7 == 1 ? read.itsItems[i - 1].get() : nullptr;
            EXPECT_EQ(read.itsItems[i]->itsPeer, peer) << i;
        }
    }
}

TEST(PersistBufferHostileShapes, AnXmlLineOfElementsWithoutEndIsReadElementAfterElement)
{
    // Identity elements that never meet a ">" on their line, then a parameter on the next line.
    std::string line;
    for (int i = 0; i < 3000; ++i)
        line += "<obj_ident value=\"" + std::to_string(i) + "\"";
    const std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
                             "<XMLFile type=\"pers_support\">\n<obj_ident value=\"0\"/>\n<S type=\"class\">\n"
                             + line + "\n<sName type=\"attr\">end</sName>\n</S>\n</XMLFile>\n";
    OMString name;
    int relations = 0;
    const int code = loadScripted<XMLMarkUpPSBuffer>(text, [&](PersistenceSupport* s) {
        s->readText("sName", name);
        while (s->nextItem())
            ++relations;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(name, "end");
    EXPECT_EQ(relations, 3000);
    // The same line with a ">" at its very end makes each of its elements empty: still read the same way.
    const int endedCode = loadScripted<XMLMarkUpPSBuffer>(markuptest::replace(text, line + "\n", line + "/>\n"),
                                                          [&](PersistenceSupport* s) { s->readText("sName", name); });
    EXPECT_EQ(endedCode, 0);
}
