/*
 * Builds a small tree of nodes with links in both directions, writes it as markup text, reads it
 * back into fresh nodes and checks that the copy writes the same text and that its links stay
 * inside the copy. Hand-made documents then cover faulty input: a link without a target, a link
 * the class refuses, a repeated map key, a wrong closing tag and nesting past the limit. The
 * reader reports on standard output, so the tests capture that stream around a read and search the
 * captured text for the log lines.
 */
#include "MarkupTestHelpers.h"
#include "MarkupTestTree.h"

#include "serialization/markup/MarkupSerializer.h"
#include "serialization/markup/MarkupUnserializer.h"
#include "base/RhpBinary.h"

#include <gtest/gtest.h>

#include <string>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace markuptreetest {

using namespace markuptest;

namespace {

// root
//  children: a (links forward to b and to d), b (links back to a and to root), c (owns spare d)
//  byKey: k1, k2 (k2 links to its owner, the root, and to a)
struct Tree {
    Node root;
    // These pointers own nothing: they point at nodes held below root and are valid as long as
    // root keeps those nodes.
    Node* a = nullptr;
    Node* b = nullptr;
    Node* c = nullptr;
    Node* d = nullptr;
    Node* k2 = nullptr;

    Tree()
    {
        root.sName = "root";
        root.rWeight = 0.75;
        root.vSamples = {1, -2, 3};
        a = root.addChild("a", 10);
        b = root.addChild("b", 20);
        c = root.addChild("c", 30);
        c->itsSpare = std::make_unique<Node>();
        d = c->itsSpare.get();
        d->sName = "d";
        d->iValue = 40;
        auto k1 = std::make_unique<Node>();
        k1->sName = "k1";
        root.itsByKey["k1"] = std::move(k1);
        auto key2 = std::make_unique<Node>();
        key2->sName = "k2";
        // The address has to be taken before the move below, which leaves key2 null; the node
        // itself stays where it is, so k2 remains valid.
        k2 = key2.get();
        root.itsByKey["k2"] = std::move(key2);
        // The links come last because their targets must exist first; d is reached through c,
        // which follows a among the children.
        a->itsPeers = {b, d};
        b->itsPeers = {a};
        b->itsOwner = &root;
        k2->itsOwner = &root;
        k2->itsPeers = {a};
    }
};

std::string write(const Serializable& object)
{
    RhpString text;
    // EXPECT and not ASSERT, since a gtest ASSERT returns without a value and cannot be used in a
    // function that returns a string.
    EXPECT_TRUE(MarkupSerializer().serialize(object, text, OMString("Tree")));
    return text.str();
}

void expectSameTree(Node& copy, const Tree& original, const std::string& text)
{
    // Writing the copy again compares values, order and links in one step, as a link to another
    // node would give another identity number.
    EXPECT_EQ(write(copy), text);
    // The ASSERT on a size guards the indexing after it; on failure it leaves this helper, and the
    // calling test goes on.
    ASSERT_EQ(copy.itsChildren.size(), 3u);
    Node* a = copy.itsChildren[0].get();
    Node* b = copy.itsChildren[1].get();
    Node* c = copy.itsChildren[2].get();
    EXPECT_EQ(a->sName, "a");
    EXPECT_EQ(c->iValue, 30);
    ASSERT_NE(c->itsSpare, nullptr);
    Node* d = c->itsSpare.get();
    EXPECT_EQ(d->iValue, 40);
    // Links point into the new tree: forward (a to b, a to d) and backward (b to a, b to the root).
    ASSERT_EQ(a->itsPeers.size(), 2u);
    EXPECT_EQ(a->itsPeers[0], b);
    EXPECT_EQ(a->itsPeers[1], d);
    ASSERT_EQ(b->itsPeers.size(), 1u);
    EXPECT_EQ(b->itsPeers[0], a);
    EXPECT_EQ(b->itsOwner, &copy);
    ASSERT_EQ(copy.itsByKey.size(), 2u);
    Node* k2 = copy.itsByKey.at("k2").get();
    EXPECT_EQ(k2->itsOwner, &copy);
    ASSERT_EQ(k2->itsPeers.size(), 1u);
    EXPECT_EQ(k2->itsPeers[0], a);
    EXPECT_EQ(copy.vSamples, original.root.vSamples);
    EXPECT_EQ(copy.rWeight, 0.75);
}

} // namespace

TEST(MarkupTree, RoundTripThroughTextAndBytes)
{
    Tree tree;
    const std::string text = write(tree.root);

    Node fromText;
    // The read must drop this child: expectSameTree wants exactly three children, and "a" as the
    // first of them.
    fromText.addChild("stale", 1);
    OMString mainName;
    testing::internal::CaptureStdout();
    const bool ok = MarkupUnserializer().unserialize(text.data(), static_cast<unsigned>(text.size()), fromText,
                                                     mainName);
    // The capture is ended before the ASSERT, which could otherwise return with standard output
    // still redirected.
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(ok) << log;
    EXPECT_EQ(log, "");
    EXPECT_EQ(mainName, "Tree");
    expectSameTree(fromText, tree, text);

    // The byte form must carry the same document, so the copy read from it is compared with the
    // text written at the start.
    RhpBinary bytes;
    ASSERT_TRUE(MarkupSerializer().serialize(tree.root, bytes, OMString("Tree")));
    Node fromBytes;
    ASSERT_TRUE(MarkupUnserializer().unserialize(reinterpret_cast<const char*>(bytes.getData()), bytes.getLength(),
                                                 fromBytes, mainName));
    expectSameTree(fromBytes, tree, text);
}

TEST(MarkupTree, ReadingIsDoneInDecreasingIdentityOrder)
{
    Tree tree;
    const std::string text = write(tree.root);
    Node copy;
    OMString mainName;
    // Ranks are compared as absolute numbers, so the shared counter has to start at 0 just before
    // this read.
    Node::doneCounter() = 0;
    ASSERT_TRUE(MarkupUnserializer().unserialize(text.data(), static_cast<unsigned>(text.size()), copy, mainName));
    // Identities follow the text: root 0, a 1, b 2, d 3 (met through a's link), c 4, k1 5, k2 6.
    EXPECT_EQ(copy.doneRank, 6);
    // With seven objects the rank is 6 minus the identity: k2 has 6 and is done first with rank 0,
    // d has 3 and gets 3, a has 1 and gets 5.
    EXPECT_EQ(copy.itsByKey.at("k2")->doneRank, 0);
    EXPECT_EQ(copy.itsChildren[2]->itsSpare->doneRank, 3);
    EXPECT_EQ(copy.itsChildren[0]->doneRank, 5);
}

TEST(MarkupTree, UnresolvedAndRefusedLinksDoNotFailTheRead)
{
    // Identity 7 belongs to no object here, while itsUnknown names identity 1, which does exist;
    // its refusal therefore comes from the class and not from a missing target.
    const std::string text = "<R>\n__Ident : 0\n<Node>\n<itsChildren>\n__Ident : 1\n<Node>\n</Node>\n</itsChildren>\n"
                             "<itsOwner>\n__Ident : 7\n</itsOwner>\n<itsUnknown>\n__Ident : 1\n</itsUnknown>\n"
                             "</Node>\n</R>\n";
    Node node;
    OMString mainName;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(MarkupUnserializer().unserialize(text.data(), static_cast<unsigned>(text.size()), node, mainName));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(node.itsOwner, nullptr);
    EXPECT_TRUE(hasLogLine(log, "WARNING", "LinksMngtForUnserialization", "callSetLinkCallbacks",
                           "Target composition not found for LinkId=7, LinkName=itsOwner of class=Node"));
    EXPECT_TRUE(hasLogLine(log, "WARNING", "LinksMngtForUnserialization", "callSetLinkCallbacks",
                           "Link refused by class Node, LinkName=itsUnknown, Index=0"));
}

TEST(MarkupTree, FreeObjectsOfAMap)
{
    // The second entry repeats the key of the first: the owner refuses it and the reader deletes it.
    const std::string refused = "<R>\n__Ident : 0\n<Node>\n<itsByKey>\n"
                                "__Ident : 1\n<Node>\nsName : k\n</Node>\n"
                                "__Ident : 2\n<Node>\nsName : k\n<itsChildren>\n__Ident : 3\n<Node>\n</Node>\n"
                                "</itsChildren>\n</Node>\n"
                                "</itsByKey>\n</Node>\n</R>\n";
    Node node;
    OMString mainName;
    testing::internal::CaptureStdout();
    // Unlike a refused link, a refused owned object makes the whole read fail.
    EXPECT_FALSE(
        MarkupUnserializer().unserialize(refused.data(), static_cast<unsigned>(refused.size()), node, mainName));
    std::string log = testing::internal::GetCapturedStdout();
    // The first "k" stays in the map although the read as a whole fails.
    EXPECT_EQ(node.itsByKey.size(), 1u);
    EXPECT_TRUE(
        hasLogLine(log, "WARNING", "MarkupUnserializer", "unserializeCompositionOrLink",
                   "Object of map itsByKey has been refused, object deleted while unserialize into class Node"));

    // A free object whose own content is faulty is deleted as well.
    const std::string faulty = "<R>\n__Ident : 0\n<Node>\n<itsByKey>\n"
                               "__Ident : 1\n<Node>\nsName : k\n</Wrong>\n</itsByKey>\n</Node>\n</R>\n";
    Node other;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(
        MarkupUnserializer().unserialize(faulty.data(), static_cast<unsigned>(faulty.size()), other, mainName));
    log = testing::internal::GetCapturedStdout();
    // The key line was read before the wrong closing tag, yet the half-read entry must not turn up
    // in the map.
    EXPECT_TRUE(other.itsByKey.empty());
    EXPECT_TRUE(hasLogLine(log, "ERROR", "MarkupUnserializer", "unserializeObject",
                           "Unexpected closing class name found (Wrong) for class Node"));
}

TEST(MarkupTree, DeepNestingIsRefusedBeforeTheStackRunsOut)
{
    // Gives depth objects in all, the root and depth - 1 spares inside one another: nested(3) has
    // identities 0, 1 and 2, two spare endings and the root's ending.
    auto nested = [](int depth) {
        std::string text = "<R>\n__Ident : 0\n<Node>\n";
        for (int i = 1; i < depth; ++i)
            text += "<itsSpare>\n__Ident : " + std::to_string(i) + "\n<Node>\n";
        for (int i = 1; i < depth; ++i)
            text += "</Node>\n</itsSpare>\n";
        return text + "</Node>\n</R>\n";
    };
    OMString mainName;
    Node shallow;
    // Exactly kMaxNesting objects must still be read, so the limit itself is allowed. The message
    // expected further down spells it as 256 and has to change along with the constant.
    std::string text = nested(MarkupUnserializer::kMaxNesting);
    EXPECT_TRUE(MarkupUnserializer().unserialize(text.data(), static_cast<unsigned>(text.size()), shallow, mainName));

    Node deep;
    text = nested(100000);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(MarkupUnserializer().unserialize(text.data(), static_cast<unsigned>(text.size()), deep, mainName));
    EXPECT_TRUE(hasLogLine(testing::internal::GetCapturedStdout(), "ERROR", "MarkupUnserializer", "unserializeObject",
                           "Objects nested deeper than 256 while unserialize into class Node"));
}

} // namespace markuptreetest
