#include "MarkupTestHelpers.h"
#include "MarkupTestTree.h"
#include "PersistTestItems.h"

#include "serialization/LinkIdent.h"
#include "serialization/markup/MarkUpPSBuffer.h"

#include <gtest/gtest.h>

#include <string>

using namespace persisttest;
using markuptest::countLines;
using markuptest::exampleText;
using markuptest::hasLogLine;
using markuptest::replace;

namespace {

// The holder example's text with the main class named "S".
std::string asScripted(const std::string& text)
{
    return replace(replace(text, "<Holder>", "<S>"), "</Holder>", "</S>");
}

// Loads text into a Scripted item whose reading pass is read(s); returns the load result.
int loadWith(const std::string& text, const std::function<void(PersistenceSupport*)>& read)
{
    return loadScripted<MarkUpPSBuffer>(text, read);
}

} // namespace

TEST(PersistBuffer, HolderExampleStoresTheEighteenLines)
{
    auto holder = PHolder::example();
    MarkUpPSBuffer buffer;
    ASSERT_EQ(holder->Store(&buffer), 0);
    EXPECT_EQ(buffer.getBuffer().str(), exampleText());
    EXPECT_EQ(countLines(buffer.getBuffer().str()), 18);
    // The buffer is ready for the next store.
    ASSERT_EQ(holder->Store(&buffer), 0);
    EXPECT_EQ(buffer.getBuffer().str(), exampleText());

    MarkUpPSBuffer named(OMString("Cfg"));
    ASSERT_EQ(holder->Store(&named), 0);
    EXPECT_EQ(named.getBuffer().str().substr(0, 6), "<Cfg>\n");
    EXPECT_EQ(named.getRootName(), "Cfg");
}

TEST(PersistBuffer, HolderExampleLoadsBack)
{
    MarkUpPSBuffer buffer;
    buffer.setBuffer(exampleText());
    PHolder holder;
    ASSERT_EQ(holder.Load(&buffer, 0), 0);
    markuptest::expectExampleValues(holder);

    // Idle again, the text unchanged: a second object reads the same text.
    EXPECT_EQ(buffer.getBuffer().str(), exampleText());
    PHolder second;
    ASSERT_EQ(second.Load(&buffer, 0), 0);
    EXPECT_EQ(second.itsFavourite, second.itsItem.get());
    // Mode 1 reads the text twice (creation pass, then the reading pass).
    PHolder third;
    ASSERT_EQ(third.Load(&buffer, 1), 0);
    EXPECT_EQ(third.itsItem->iCode, 7);

    // Empty lines and carriage returns before line feeds are accepted.
    std::string spaced;
    for (char c : std::string(exampleText())) {
        if (c == '\n')
            spaced += "\r\n\n";
        else
            spaced += c;
    }
    buffer.setBuffer(spaced);
    PHolder fourth;
    ASSERT_EQ(fourth.Load(&buffer, 0), 0);
    EXPECT_EQ(fourth.itsFavourite, fourth.itsItem.get());
}

TEST(PersistBuffer, ParameterTextsAndReads)
{
    Scripted item;
    item.store = [&](PersistenceSupport* s) {
        s->beginStore(&item);
        s->writeText("sText", "a\nb");
        s->beginRelation("itsNothing");
        s->endRelation();
        // Written after the relation, it still stands before it.
        s->writeInt("iNeg", -5);
        s->writeUnsignedShort("usMax", 65535);
        s->writeLong("lMin", INT32_MIN);
        s->writeUnsignedLong("ulMax", UINT32_MAX);
        s->writeDouble("rSmall", 1e-5);
        s->writeBool("bNo", false);
        return s->endStore(&item);
    };
    MarkUpPSBuffer buffer;
    ASSERT_EQ(item.Store(&buffer), 0);
    EXPECT_EQ(buffer.getBuffer().str(), "<DefaultName>\n__Ident : 0\n<S>\nsText : a\x07"
                                        "b\niNeg : -5\nusMax : 65535\n"
                                        "lMin : -2147483648\nulMax : 4294967295\nrSmall : 1e-05\nbNo : false\n"
                                        "<itsNothing>\n</itsNothing>\n</S>\n</DefaultName>\n");

    const std::string head = "<DefaultName>\n__Ident : 0\n<S>\n";
    const std::string tail = "</S>\n</DefaultName>\n";
    OMString text("keep");
    int32_t number = 9;
    int32_t missing = 9;
    uint16_t small = 9;
    uint32_t unsignedNumber = 9;
    double real = 9;
    bool flags[3] = {true, true, false};
    bool present = false;
    ASSERT_EQ(loadWith(head
                           + "t : a\x07"
                             "b\nn : \nu : 70000\nul : -1\nr : 2.5e3x\nb1 : True\nb2 : 1\nb3 : true\n"
                           + "n2 : 3000000000\n" + tail,
                       [&](PersistenceSupport* s) {
                           s->readText("t", text);
                           s->readInt("n", number);
                           s->readInt("absent", missing);
                           s->readInt("n2", missing);
                           s->readUnsignedShort("u", small);
                           s->readUnsignedLong("ul", unsignedNumber);
                           s->readDouble("r", real);
                           s->readBool("b1", flags[0]);
                           s->readBool("b2", flags[1]);
                           s->readBool("b3", flags[2]);
                           present = s->hasParam("n") && !s->hasParam("absent");
                       }),
              0);
    EXPECT_EQ(text, "a\nb");
    EXPECT_EQ(number, 9);
    EXPECT_EQ(missing, 9);
    // Numbers the destination cannot hold leave it as it was.
    EXPECT_EQ(small, 9);
    EXPECT_EQ(unsignedNumber, 9u);
    EXPECT_EQ(real, 2500.0);
    EXPECT_FALSE(flags[0]);
    EXPECT_FALSE(flags[1]);
    EXPECT_TRUE(flags[2]);
    EXPECT_TRUE(present);

    ASSERT_EQ(loadWith(head + "s : \nlong : -12abc\nnoseparator\n" + tail,
                       [&](PersistenceSupport* s) {
                           s->readText("s", text);
                           s->readLong("long", number);
                           present = s->hasParam("noseparator");
                       }),
              0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(number, -12);
    EXPECT_FALSE(present);
}

TEST(PersistBuffer, RootNameFromTheText)
{
    const std::string cfg = "<Cfg>\n__Ident : 0\n<Item>\niCode : 4\n</Item>\n</Cfg>\n";
    MarkUpPSBuffer buffer;
    buffer.setBuffer(cfg);
    EXPECT_EQ(buffer.getRootName(), "Cfg");
    PItem item;
    EXPECT_EQ(item.Load(&buffer, 0), 0);
    EXPECT_EQ(item.iCode, 4);

    // With CR LF the first line does not end in ">": the root name stays, and the close tag must agree.
    std::string crlf;
    for (char c : cfg)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    MarkUpPSBuffer other;
    other.setBuffer(crlf);
    EXPECT_EQ(other.getRootName(), "DefaultName");
    EXPECT_EQ(item.Load(&other, 0), -2);
    other.setRootName("Cfg");
    other.setData(crlf);
    EXPECT_EQ(item.Load(&other, 0), 0);

    // operator= with a text is setBuffer.
    MarkUpPSBuffer assigned;
    assigned = OMString(cfg);
    EXPECT_EQ(assigned.getRootName(), "Cfg");
    EXPECT_TRUE(assigned == buffer);
    EXPECT_FALSE(assigned != buffer);
    EXPECT_FALSE(assigned != OMString(cfg));
    OMString data;
    EXPECT_TRUE(assigned.getData(data));
    EXPECT_EQ(data, cfg);
    EXPECT_TRUE(assigned.isMarkUp());
    EXPECT_FALSE(assigned.isXMLMarkUp());
}

TEST(PersistBuffer, RejectedTexts)
{
    const std::string good(exampleText());
    const std::string texts[] = {
        good.substr(0, good.size() - 1), // no final line feed
        replace(good, "uiCount : 3\n", "x\n"), // a line of one character
        replace(good, "uiCount : 3\n", "x\r\n"), // the same with CR LF
        replace(good, "</Item>\n", "</Holder>\n"), // close tag naming another block
        replace(good, "</itsItem>\n", ""), // tags that do not pair up
        "__Ident : 0\n", // an identity line outside any block... accepted,
    };
    for (std::size_t i = 0; i + 1 < sizeof texts / sizeof texts[0]; ++i) {
        MarkUpPSBuffer buffer;
        buffer.setBuffer(texts[i]);
        PHolder holder;
        EXPECT_EQ(holder.Load(&buffer, 0), -2) << texts[i];
        // The failed load leaves the buffer idle: a good text loads next.
        buffer.setBuffer(good);
        EXPECT_EQ(holder.Load(&buffer, 0), 0);
        EXPECT_EQ(holder.itsItem->iCode, 7);
    }
    // ... but without an object block the main object has nothing to load.
    MarkUpPSBuffer buffer;
    buffer.setBuffer(texts[5]);
    PHolder holder;
    EXPECT_EQ(holder.Load(&buffer, 0), -2);

    // Blocks nested deeper than the limit.
    std::string deep = "<DefaultName>\n__Ident : 0\n<Holder>\n";
    for (int i = 0; i < MarkUpPSBuffer::kMaxDepth + 5; ++i)
        deep += "<r>\n";
    for (int i = 0; i < MarkUpPSBuffer::kMaxDepth + 5; ++i)
        deep += "</r>\n";
    deep += "</Holder>\n</DefaultName>\n";
    buffer.setBuffer(deep);
    EXPECT_EQ(holder.Load(&buffer, 0), -2);
}

TEST(PersistBuffer, IdentityLinesAndRelations)
{
    // Two identity lines in a row: the second carries the item; the first stays without block.
    MarkUpPSBuffer buffer;
    buffer.setBuffer(asScripted(replace(exampleText(), "__Ident : 1\n<Item>", "__Ident : 5\n__Ident : 1\n<Item>")));
    Scripted probe;
    std::vector<int> idents;
    bool entered = true;
    probe.load = [&](PersistenceSupport* s, int mode) {
        if (!beginItemLoad(s, &probe, mode))
            return -2;
        entered = s->enterRelation("itsMissing");
        if (s->enterRelation("itsItem")) {
            while (s->nextItem())
                idents.push_back(s->getCurrentIdent());
            s->leaveRelation();
        }
        idents.push_back(s->getCurrentIdent());
        s->endLoad(&probe, 0);
        return 0;
    };
    EXPECT_EQ(probe.Load(&buffer, 0), 0);
    EXPECT_FALSE(entered);
    // The relation line that owns "itsItem" has no identity of its own.
    EXPECT_EQ(idents, (std::vector<int>{5, 1, 0}));
}

TEST(PersistBuffer, ListsAndLinksBetweenItems)
{
    PList list;
    list.sName = "l";
    PItem* first = list.add(1);
    PItem* second = list.add(2);
    PItem* third = list.add(3);
    first->itsPeer = second; // forward: second is stored (and loaded) after first
    third->itsPeer = first; // backward
    MarkUpPSBuffer buffer;
    ASSERT_EQ(list.Store(&buffer), 0);
    const std::string text = buffer.getBuffer().str();
    EXPECT_EQ(text, "<DefaultName>\n__Ident : 0\n<List>\nsName : l\n<itsItems>\n"
                    "__Ident : 1\n<Item>\niCode : 1\n<itsPeer>\n__Ident : 2\n</itsPeer>\n</Item>\n"
                    "__Ident : 2\n<Item>\niCode : 2\n</Item>\n"
                    "__Ident : 3\n<Item>\niCode : 3\n<itsPeer>\n__Ident : 1\n</itsPeer>\n</Item>\n"
                    "</itsItems>\n</List>\n</DefaultName>\n");

    PList copy;
    testing::internal::CaptureStdout();
    ASSERT_EQ(copy.Load(&buffer, 0), 0);
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_EQ(copy.itsItems.size(), 3u);
    EXPECT_EQ(copy.newLinks, 3);
    EXPECT_EQ(copy.itsItems[2]->iCode, 3);
    EXPECT_EQ(copy.itsItems[2]->itsPeer, copy.itsItems[0].get());
    // A link to an object that the load reaches later reads as null, and is reported.
    EXPECT_EQ(copy.itsItems[0]->itsPeer, nullptr);
    EXPECT_TRUE(hasLogLine(log, "WARNING", "MarkUpPSBuffer", "loadLink",
                           "Link itsPeer to LinkIdent=2 refers to an object loaded later, link left empty"));

    // Read through an assign function, the forward link is set once the whole tree is loaded.
    buffer.setBuffer(OMString(text));
    PList assigned;
    assigned.assignLinksLater = true;
    testing::internal::CaptureStdout();
    ASSERT_EQ(assigned.Load(&buffer, 0), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_EQ(assigned.itsItems.size(), 3u);
    EXPECT_EQ(assigned.itsItems[0]->itsPeer, assigned.itsItems[1].get());
    EXPECT_EQ(assigned.itsItems[2]->itsPeer, assigned.itsItems[0].get());
    EXPECT_EQ(assigned.itsItems[1]->itsPeer, nullptr);
    EXPECT_EQ(countLines(log), 1);
}

TEST(PersistBuffer, StoreProtocolFaults)
{
    // The main object's endStore inside an open relation: -3, text unchanged.
    Scripted item;
    item.store = [&](PersistenceSupport* s) {
        s->beginStore(&item);
        s->beginRelation("itsOpen");
        return s->endStore(&item);
    };
    MarkUpPSBuffer buffer;
    buffer.setBuffer("before");
    EXPECT_EQ(item.Store(&buffer), -3);
    EXPECT_EQ(buffer.getBuffer(), "before");

    // A nested object stored without an identity line of its own is refused.
    PItem child;
    Scripted owner;
    int childResult = 0;
    owner.store = [&](PersistenceSupport* s) {
        s->beginStore(&owner);
        s->beginRelation("itsChild");
        childResult = child.Store(s);
        s->endRelation();
        return s->endStore(&owner);
    };
    MarkUpPSBuffer second;
    EXPECT_EQ(owner.Store(&second), 0);
    EXPECT_EQ(childResult, -3);
    EXPECT_EQ(second.getBuffer().str(),
              "<DefaultName>\n__Ident : 0\n<S>\n<itsChild>\n</itsChild>\n</S>\n</DefaultName>\n");

    // An item reached again through its own compositions is stored once.
    Scripted loop;
    loop.store = [&](PersistenceSupport* s) {
        s->beginStore(&loop);
        s->storeComposition("itsSelf", &loop);
        return s->endStore(&loop);
    };
    Scripted top;
    top.store = [&](PersistenceSupport* s) {
        s->beginStore(&top);
        s->storeComposition("itsLoop", &loop);
        return s->endStore(&top);
    };
    MarkUpPSBuffer third;
    EXPECT_EQ(top.Store(&third), 0);
    EXPECT_EQ(third.getBuffer().str(), "<DefaultName>\n__Ident : 0\n<S>\n<itsLoop>\n__Ident : 1\n<S>\n"
                                       "<itsSelf>\n</itsSelf>\n</S>\n</itsLoop>\n</S>\n</DefaultName>\n");

    // A link to an object never stored keeps its number, without an object block.
    PItem stranger;
    PItem linker;
    linker.itsPeer = &stranger;
    MarkUpPSBuffer fourth;
    EXPECT_EQ(linker.Store(&fourth), 0);
    EXPECT_EQ(
        fourth.getBuffer().str(),
        "<DefaultName>\n__Ident : 0\n<Item>\niCode : 0\n<itsPeer>\n__Ident : 1\n</itsPeer>\n</Item>\n</DefaultName>\n");
}

TEST(PersistBuffer, AFailedItemLoadDoesNotMisplaceTheOwner)
{
    // The item's identity line has no block: its load fails; the owner's later reads still find its block.
    MarkUpPSBuffer buffer;
    buffer.setBuffer(asScripted(replace(exampleText(), "__Ident : 1\n<Item>\niCode : 7\n</Item>\n", "__Ident : 1\n")));
    Scripted holder;
    PItem item;
    OMString label;
    holder.load = [&](PersistenceSupport* s, int mode) {
        if (!beginItemLoad(s, &holder, mode))
            return -2;
        s->loadComposition("itsItem", &item, 0);
        s->readText("sLabel", label);
        s->endLoad(&holder, 0);
        return 0;
    };
    EXPECT_EQ(holder.Load(&buffer, 0), 0);
    EXPECT_EQ(label, "Line 1");
    // And the buffer is idle afterwards.
    PHolder good;
    buffer.setBuffer(exampleText());
    EXPECT_EQ(good.Load(&buffer, 0), 0);
    EXPECT_EQ(good.itsItem->iCode, 7);
}

TEST(PersistBuffer, IdentityBook)
{
    MarkUpPSBuffer buffer;
    PItem a;
    PItem b;
    LinkIdent* first = buffer.newLinkIdent(&a);
    LinkIdent* second = buffer.newLinkIdentWithId(7, &b);
    LinkIdent* third = buffer.newLinkIdent(nullptr);
    EXPECT_EQ(first->getIdent(), 0);
    EXPECT_EQ(second->getIdent(), 7);
    EXPECT_EQ(third->getIdent(), 2);
    EXPECT_FALSE(first->isWritten());
    first->setWritten();
    EXPECT_TRUE(first->isWritten());
    EXPECT_EQ(buffer.findLinkIdentByObject(&b), second);
    EXPECT_EQ(buffer.findLinkIdentById(2), third);
    EXPECT_EQ(buffer.findLinkIdentById(3), nullptr);
    // A number or an object entered twice: the first entry stays the one found.
    EXPECT_EQ(buffer.newLinkIdentWithId(7, &a)->getIdent(), 7);
    EXPECT_EQ(buffer.findLinkIdentById(7), second);
    EXPECT_EQ(buffer.findLinkIdentByObject(&a), first);
    buffer.clearLinkIdents();
    EXPECT_EQ(buffer.findLinkIdentById(0), nullptr);
    EXPECT_EQ(buffer.findLinkIdentById(7), nullptr);
    EXPECT_EQ(buffer.findLinkIdentByObject(&b), nullptr);
    EXPECT_EQ(buffer.newLinkIdent(&a)->getIdent(), 0);
}
