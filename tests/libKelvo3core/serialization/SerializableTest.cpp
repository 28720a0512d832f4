/*
 * Checks two base behaviours of serializable objects: the entry points refuse with a message while
 * no SerializerFactory exists, and trees of pooled nodes give all their blocks back when one
 * thread makes them and another deletes them.
 */
#include "serialization/DummySerializable.h"
#include "base/RhpBinary.h"
#include "framework/OMBlockPool.h"
#include "serialization/SerializableTable.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

TEST(Serializable, EntryPointsRefuseWithoutFactory)
{
    DummySerializable dummy;
    RhpBinary out;
    Enum_SerializationType type = SERIALIZATION_BINARY;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(dummy.serialize(out, type));
    // The size is negative too, but the message expected below is the one about the missing
    // factory.
    EXPECT_FALSE(dummy.unserialize("x", -5, type));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("|serialize|SerializerFactory singleton is not instanciated, not possible to serialize class "
                       "DummySerializable\n"),
              std::string::npos);
    EXPECT_NE(log.find("|unserialize|SerializerFactory singleton is not instanciated, not possible to unserialize "
                       "class DummySerializable\n"),
              std::string::npos);
    // A refused write leaves the target buffer empty.
    EXPECT_TRUE(out.isEmpty());

    OMString meta;
    dummy.serializeTypeSpecificMetadata(meta);
    EXPECT_EQ(meta, "\t\tnone");
}

namespace {
// A model object with a list of owned children.
class PooledNode : public SerializableTable<PooledNode> {
public:
    PooledNode() { resetToDefault(); }
    static void declareTable(SerializableClassTable<PooledNode>& table)
    {
        table.name("PooledNode")
            .attribute(1, "iValue", &PooledNode::iValue, 0)
            .compositionList("itsChildren", &PooledNode::itsChildren);
    }
    int32_t iValue = 0;
    SerializableOwnedList<PooledNode> itsChildren;
};
} // namespace

// Model objects and list nodes come from the block pool: trees made on one thread and deleted on another
// (as a reader thread and the GUI do) give every block back once both threads have ended.
TEST(Serializable, TreesMadeOnOneThreadAndDeletedOnAnotherGiveTheirMemoryBack)
{
    // Blocks cached by this thread are handed back first, so that the count taken next is a steady
    // starting point.
    OMBlockPool::flushThreadCache();
    const int64_t before = OMBlockPool::countBlocksOut();
    std::vector<PooledNode*> trees(300);
    std::thread maker([&] {
        for (std::size_t i = 0; i < trees.size(); ++i) {
            trees[i] = new PooledNode();
            for (int32_t k = 0; k < 5; ++k) {
                PooledNode* child = new PooledNode();
                child->iValue = k;
                trees[i]->itsChildren.add(child);
            }
        }
    });
    // The join also makes the finished trees visible to the thread that deletes them.
    maker.join();
    EXPECT_GT(OMBlockPool::countBlocksOut(), before);
    int32_t sum = 0;
    std::thread deleter([&] {
        for (PooledNode* tree : trees) {
            for (const PooledNode* child : tree->itsChildren)
                sum += child->iValue;
            delete tree;
        }
    });
    deleter.join();
    // Each tree adds 0 + 1 + 2 + 3 + 4 = 10, so 300 trees give 3000. This shows that the second
    // thread saw every child. Reading sum is in order only after the join.
    EXPECT_EQ(sum, 300 * (0 + 1 + 2 + 3 + 4));
    EXPECT_EQ(OMBlockPool::countBlocksOut(), before);
}
