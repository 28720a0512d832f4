/*
 * Checks the ring queue and the heap through their public calls, on one thread. Tables of sizes
 * pin down the capacity rule, by which a ring of n slots holds n - 1 items, and the growth rule,
 * along with first-in first-out order while the ring grows. The heap is filled with timeouts,
 * emptied by alternating top and trim, and then overfilled to see the refusal.
 */
#include "framework/OMHeap.h"
#include "framework/OMQueue.h"
#include "framework/OMTimeout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

struct NonGrowableCase {
    int32_t size;
    int accepted;
};

TEST(OMQueue, NonGrowableQueueHoldsOneItemLessThanItsSize)
{
    // Size 1 is the edge case: nothing fits, so the queue is full while it holds no item, and the
    // put loop does not run.
    const NonGrowableCase cases[] = {{3, 2}, {1, 0}, {2, 1}, {10, 9}};
    for (const NonGrowableCase& c : cases) {
        SCOPED_TRACE(c.size);
        OMQueue<int> queue(false, c.size);
        for (int i = 0; i < c.accepted; ++i)
            EXPECT_TRUE(queue.put(i + 1));
        EXPECT_TRUE(queue.isFull());
        EXPECT_FALSE(queue.put(99));
        EXPECT_EQ(queue.getCount(), c.accepted);
        EXPECT_EQ(queue.getSize(), c.size);
        // Taking one makes room for one.
        if (c.accepted > 0) {
            EXPECT_EQ(queue.get(), 1);
            EXPECT_TRUE(queue.put(100));
            EXPECT_FALSE(queue.put(101));
        }
    }
}

struct GrowthCase {
    const char* name;
    int32_t size;
    int headStart; // items put and taken first, so that the ring wraps before it grows
    int items;
    int32_t finalSize;
};

TEST(OMQueue, GrowableQueueKeepsFirstInFirstOutAcrossGrowth)
{
    // Growth turns n slots into 2n + 1, and happens when an item no longer fits. For 1000 items,
    // 100 goes through 201, 403 and 807 to 1615, because 807 slots hold just 806.
    const GrowthCase cases[] = {
        {"100 items into 100 slots", 100, 0, 100, 201},
        {"many growths", 100, 0, 1000, 1615},
        {"wrapped before growing", 5, 3, 6, 11},
        {"wrapped, grows twice", 4, 2, 20, 39},
        {"one slot", 1, 0, 5, 7},
    };
    for (const GrowthCase& c : cases) {
        SCOPED_TRACE(c.name);
        OMQueue<int> queue(true, c.size);
        for (int i = 0; i < c.headStart; ++i) {
            ASSERT_TRUE(queue.put(-1));
            ASSERT_EQ(queue.get(), -1);
        }
        for (int i = 0; i < c.items; ++i) {
            // Must hold even when no slot is free: a queue that may grow does not report itself
            // full.
            ASSERT_FALSE(queue.isFull());
            ASSERT_TRUE(queue.put(i));
        }
        EXPECT_EQ(queue.getSize(), c.finalSize);
        EXPECT_EQ(queue.getCount(), c.items);
        OMList<int> copy;
        // getInside copies oldest first and leaves the items in place; the gets below still expect
        // them all.
        queue.getInside(copy);
        ASSERT_EQ(copy.getCount(), static_cast<std::size_t>(c.items));
        int expected = 0;
        for (int item : copy)
            EXPECT_EQ(item, expected++);
        for (int i = 0; i < c.items; ++i)
            ASSERT_EQ(queue.get(), i);
        EXPECT_TRUE(queue.isEmpty());
    }
}

TEST(OMQueue, GetOnEmptyQueueGivesNothing)
{
    OMQueue<void*> queue(true, 3);
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_EQ(queue.get(), nullptr);
    int item = 0;
    ASSERT_TRUE(queue.put(&item));
    EXPECT_EQ(queue.get(), &item);
    EXPECT_EQ(queue.get(), nullptr);
}

TEST(OMHeap, GivesTimeoutsEarliestFirst)
{
    const uint32_t dueTimes[] = {500, 100, 300, 100, 900, 0, 700, 200, 300, 800};
    // Sized once up front: the heap is given pointers to the elements, which a reallocation would
    // leave dangling.
    std::vector<OMTimeout> timeouts(std::size(dueTimes));
    OMHeap<IOxfTimeout> heap(20);
    for (std::size_t i = 0; i < timeouts.size(); ++i) {
        timeouts[i].setDueTime(dueTimes[i]);
        ASSERT_TRUE(heap.add(&timeouts[i]));
    }
    // Taking one out of the middle keeps the order.
    IOxfTimeout* removed = heap.removeFirst([](IOxfTimeout* t) { return t->getDueTime() == 700; });
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->getDueTime(), 700u);
    std::vector<uint32_t> order;
    while (!heap.isEmpty()) {
        order.push_back(heap.top()->getDueTime());
        heap.trim();
    }
    EXPECT_EQ(order, (std::vector<uint32_t>{0, 100, 100, 200, 300, 300, 500, 800, 900}));
    EXPECT_EQ(heap.top(), nullptr);
}

TEST(OMHeap, FullHeapRefusesWithOverflowMessage)
{
    OMTimeout a, b, c;
    // One slot stays unused here too, so size 3 takes two timeouts.
    OMHeap<IOxfTimeout> heap(3);
    EXPECT_TRUE(heap.add(&a));
    EXPECT_TRUE(heap.add(&b));
    EXPECT_TRUE(heap.isFull());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(heap.add(&c));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "\n\nHeap overflow\n\n");
    EXPECT_EQ(heap.getCount(), 2);
}

} // namespace
