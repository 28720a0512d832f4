// Hostile shapes for the JSON reader: a chain of objects nested up to and past the nesting limit with a large
// payload in its deepest object, and the places that the document's tree keeps for what the reader looks at
// (first of a repeated name, members up to an empty name, array elements, containers past the depth limit).
#include "LogCapture.h"
#include "SerializationTestClasses.h"

#include "serialization/json/JSONSerializer.h"
#include "serialization/json/JSONTree.h"
#include "serialization/json/JSONUnserializer.h"

#include <gtest/gtest.h>

#include <string>

using namespace SerializationTestPkg;

namespace {

// A chain of nodes, levels deep below the root, whose deepest node links back to the root, written by the
// library; the deepest object also carries a member of padding bytes that no class reads.
std::string deepChain(int levels, std::size_t padding)
{
    TestNode root;
    TestNode* deepest = &root;
    for (int level = 1; level <= levels; ++level) {
        deepest->itsChildren.push_back(new TestNode());
        deepest = deepest->itsChildren.back();
        deepest->uiDepth = static_cast<uint32_t>(level);
    }
    deepest->itsPeer = &root;
    RhpString written;
    JSONSerializer().serialize(root, written);
    std::string text = written.str();
    const std::string mark = "\"uiDepth\":" + std::to_string(levels) + ",";
    const std::size_t at = text.find(mark);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos)
        text.insert(at + mark.size(), "\"sPadding\":\"" + std::string(padding, 'p') + "\",");
    return text;
}

} // namespace

TEST(JSONHostileShapes, DeepChainsWithALargePayloadAreReadUpToTheLimit)
{
    const int limit = JSONUnserializer::kMaxNesting;
    const struct {
        int levels;
        int levelsRead;
        bool deepestLinked;
    } cases[] = {
        {limit - 1, limit - 1, true},
        {limit, limit, true},
        {limit + 1, limit, false},
        {limit + 40, limit, false},
    };
    for (const auto& c : cases) {
        const std::string text = deepChain(c.levels, 1 << 20);
        TestNode root;
        LogCapture log;
        ASSERT_TRUE(JSONUnserializer().unserialize(text.data(), static_cast<unsigned>(text.size()), root)) << c.levels;
        int levels = 0;
        const TestNode* node = &root;
        for (; !node->itsChildren.empty(); node = node->itsChildren.front()) {
            ++levels;
            EXPECT_EQ(node->itsChildren.size(), 1u);
            EXPECT_EQ(node->itsChildren.front()->uiDepth, static_cast<uint32_t>(levels));
        }
        EXPECT_EQ(levels, c.levelsRead) << c.levels;
        // The deepest object read links back to the root when the whole chain was read.
        EXPECT_EQ(node->itsPeer, c.deepestLinked ? &root : nullptr) << c.levels;
        EXPECT_EQ(log.contains("Objects nested deeper than 256"), !c.deepestLinked) << c.levels;
        // The log never holds the payload.
        EXPECT_LT(log.text().size(), 4096u) << c.levels;
    }
}

TEST(JSONHostileShapes, TheTreeKeepsWhatReadingEachObjectOnItsOwnKeeps)
{
    const std::string text = "{\"a\":{\"x\":1,\"x\":{\"y\":2},\"z\":\"s\"},\"b\":{\"p\":1,\"\":2,\"q\":{}},"
                             "\"c\":[1,{\"k\":[]},\"t\",[2]],\"d\":{\"e\":{\"f\":{}}}} trailing";
    JSONTree tree;
    ASSERT_TRUE(tree.parse(text.data(), text.size(), 3));
    const JSONTree::Node& root = tree.node(JSONTree::kRoot);
    ASSERT_EQ(root.items.size(), 4u);

    // A repeated name keeps the first member; its value text is the place in the document.
    const JSONTree::Node& a = tree.node(root.items[0].node);
    ASSERT_EQ(a.items.size(), 2u);
    EXPECT_EQ(a.items[0].name, "x");
    EXPECT_EQ(tree.text(a.items[0]), "1");
    EXPECT_EQ(tree.kindOf(a.items[0]), JSONValueText::KIND_NUMBER);
    EXPECT_EQ(tree.text(a.items[1]), "\"s\"");
    EXPECT_EQ(tree.kindOf(a.items[1]), JSONValueText::KIND_TEXT);
    EXPECT_EQ(tree.text(root.items[0]), "{\"x\":1,\"x\":{\"y\":2},\"z\":\"s\"}");

    // Members stop at an empty name.
    const JSONTree::Node& b = tree.node(root.items[1].node);
    ASSERT_EQ(b.items.size(), 1u);
    EXPECT_EQ(b.items[0].name, "p");

    // An array counts every element and keeps the places of its objects and arrays.
    const JSONTree::Node& c = tree.node(root.items[2].node);
    EXPECT_TRUE(c.array);
    EXPECT_EQ(c.count, 4u);
    ASSERT_EQ(c.items.size(), 2u);
    EXPECT_EQ(c.items[0].index, 1u);
    EXPECT_EQ(tree.text(c.items[0]), "{\"k\":[]}");
    EXPECT_EQ(c.items[1].index, 3u);
    EXPECT_EQ(tree.kindOf(c.items[1]), JSONValueText::KIND_ARRAY);

    // Past the depth limit a container keeps its text but gets no node.
    const JSONTree::Node& d = tree.node(root.items[3].node);
    const JSONTree::Node& e = tree.node(d.items[0].node);
    ASSERT_EQ(e.items.size(), 1u);
    EXPECT_EQ(e.items[0].node, JSONTree::kNoNode);
    EXPECT_EQ(tree.text(e.items[0]), "{}");
    EXPECT_EQ(tree.kindOf(e.items[0]), JSONValueText::KIND_OBJECT);
}

TEST(JSONHostileShapes, RootObjectsThatAreRefused)
{
    const char* const texts[] = {
        "",
        "  [1]",
        "{\"a\":1,\"a\":2}",
        "{\"\":1}",
        "{\"a\":{\"b\":[1,2}}",
        "{\"a\":1",
        "{\"a\":{\"b\":{\"c\":tru}}}",
        "{\"a\":[{\"b\":[[1,2]",
    };
    for (const char* text : texts) {
        const std::size_t size = std::string(text).size();
        JSONTree tree;
        EXPECT_FALSE(tree.parse(text, size, 100)) << text;
        // What was kept up to the fault lies inside the text, containers left open included.
        for (int at = 0; tree.hasNode(at); ++at) {
            for (const JSONTree::Item& item : tree.node(at).items) {
                EXPECT_LE(item.first, item.last) << text;
                EXPECT_LE(item.last, size) << text;
            }
        }
    }
    JSONTree tree;
    EXPECT_FALSE(tree.parse(nullptr, 4, 100));
    // Blanks before the root and nesting far past the depth limit are fine.
    std::string deep = " \n{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    ASSERT_TRUE(tree.parse(deep.data(), deep.size(), 10));
    ASSERT_EQ(tree.node(JSONTree::kRoot).items.size(), 1u);
    EXPECT_EQ(tree.text(tree.node(JSONTree::kRoot).items[0]).size(), 200000u);
}
