#include "serialization/ThreadScratch.h"
#include "serialization/SerializerForCompositions.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

struct Rows {
    std::vector<int> values;
    bool worthKeeping() const { return values.capacity() <= 1000; }
};

// The rooms of n storages lent at the same time on this thread.
std::vector<std::size_t> lentRooms(int n)
{
    std::vector<std::unique_ptr<ThreadScratch<Rows>>> leases;
    std::vector<std::size_t> rooms;
    for (int i = 0; i < n; ++i) {
        leases.push_back(std::make_unique<ThreadScratch<Rows>>());
        rooms.push_back((*leases.back())->values.capacity());
    }
    return rooms;
}

} // namespace

// Storage given back is lent again on the same thread with its room; users alive at the same time (a writer
// inside another) never share it; what grew too large, or was given back on another thread, is not lent here.
TEST(ThreadScratch, LendsKeptStorageOnlyToOneUserAtATimeOnItsThread)
{
    {
        ThreadScratch<Rows> outer;
        outer->values.reserve(100);
        ThreadScratch<Rows> inner;
        EXPECT_NE(&*inner, &*outer);
        EXPECT_EQ(inner->values.capacity(), 0u);
        inner->values.reserve(200);
    }
    std::vector<std::size_t> rooms = lentRooms(3);
    EXPECT_EQ(rooms, (std::vector<std::size_t>{100, 200, 0}));

    {
        ThreadScratch<Rows> large;
        large->values.clear();
        large->values.shrink_to_fit();
        large->values.reserve(5000);
    }
    std::thread([] {
        ThreadScratch<Rows> there;
        there->values.reserve(777);
    }).join();
    for (std::size_t room : lentRooms(ThreadScratch<Rows>::kKept + 1)) {
        EXPECT_NE(room, 5000u);
        EXPECT_NE(room, 777u);
    }
}

namespace {
// A writer of compositions that writes nothing: what is looked at is the room of its lists.
class ListsOnly : public SerializerForCompositions {
public:
    bool serializeCompositionList(const char*, const std::vector<const Serializable*>&) override { return true; }
};

// The room of the outermost list the next writer of this thread gets.
std::size_t nextWritersRoom()
{
    ListsOnly next;
    return next.listOfDepth().capacity();
}
} // namespace

// A writer's composition lists are kept for the next writer with their room, unless one grew long.
TEST(ThreadScratch, CompositionListsAreKeptUnlessOneGrewLong)
{
    {
        ListsOnly writer;
        writer.listOfDepth().assign(100, nullptr);
    }
    EXPECT_GE(nextWritersRoom(), 100u);
    {
        ListsOnly writer;
        writer.listOfDepth().assign(100000, nullptr);
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_LT(nextWritersRoom(), 100000u);
}
