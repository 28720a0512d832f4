/*
 * Checks when events and timeouts are really destroyed, how they answer for their ids, and how the
 * memory manager and the self-linked pool hand out and take back blocks. Lifetimes are followed
 * from outside, through the counters of CountedEvent and the addresses TimeoutWatcher notes. Pool
 * behaviour is read from the number of free blocks and chunks after each step. Some state outlives
 * a single test, namely the event counters, the hook counter and the installed memory manager, so
 * the tests compare with an earlier reading or reset a counter first.
 */
#include "FrameworkTestSupport.h"

#include "framework/OMMemoryManager.h"
#include "framework/OMSelfLinkedMemoryAllocator.h"
#include "framework/OMStartBehaviorEvent.h"
#include "framework/OMTimeout.h"

#include <set>
#include <thread>

using namespace fwtest;

namespace {

TEST(OMEvent, DestroyKeepsAnEventThatIsNotDeletedAfterConsume)
{
    OMStartBehaviorEvent embedded;
    // The event lives on the stack, so destroy must not delete it. After two calls it still has to
    // answer for its id.
    embedded.destroy();
    embedded.destroy();
    EXPECT_EQ(embedded.getId(), OMStartBehaviorEventId);
    EXPECT_TRUE(embedded.isTypeOf(OMStartBehaviorEventId));
    // Re-labelled as the termination event, it answers for its new id.
    embedded.setId(OMReactiveTerminationEventId);
    EXPECT_TRUE(embedded.isTypeOf(OMReactiveTerminationEventId));

    // The counters run on across tests, so only the difference from this reading means something.
    int before = CountedEvent::alive();
    auto* event = new CountedEvent();
    // With the flag off, destroy leaves the event alive and owned by the test; once the flag is
    // back on, the second destroy frees it.
    event->setDeleteAfterConsume(false);
    event->destroy();
    EXPECT_EQ(CountedEvent::alive(), before + 1);
    event->setDeleteAfterConsume(true);
    event->destroy();
    EXPECT_EQ(CountedEvent::alive(), before);
}

TEST(OMEvent, TypeTestAfterCancelDependsOnWhetherTheClassComparesItsOwnId)
{
    struct Case {
        const char* name;
        IOxfEvent* event;
        // Whether isTypeOf still accepts the id the event had before it was relabelled.
        bool ownIdAfterCancel;
        bool cancelledIdAfterCancel;
    };
    // CountedEvent compares with its constant 100, so relabelling does not change its answer. A
    // plain OMEvent compares with its current id, so 42 is no longer accepted.
    CountedEvent overriding;
    OMEvent plain(42);
    const Case cases[] = {
        {"class with its own comparison", &overriding, true, false},
        {"class with the default comparison", &plain, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read before setId overwrites it.
        const IOxfEvent::ID own = c.event->getId();
        EXPECT_TRUE(c.event->isTypeOf(own));
        c.event->setId(OMCancelledEventId);
        EXPECT_EQ(c.event->isTypeOf(own), c.ownIdAfterCancel);
        EXPECT_EQ(c.event->isTypeOf(OMCancelledEventId), c.cancelledIdAfterCancel);
    }
}

TEST(OMEvent, CopyTakesAllFieldsAndEveryEventAnswersTheTimeoutQueriesNeutrally)
{
    int auxiliary = 0;
    OMEvent original(7);
    original.setAuxiliary(&auxiliary);
    original.setSynchronous(true);
    original.setFrameworkEvent(true);
    original.setDeleteAfterConsume(false);
    OMEvent copy(original);
    EXPECT_EQ(copy.getId(), 7);
    EXPECT_EQ(copy.getAuxiliary(), &auxiliary);
    EXPECT_TRUE(copy.isSynchronous());
    EXPECT_TRUE(copy.isFrameworkEvent());
    EXPECT_FALSE(copy.getDeleteAfterConsume());
    // On a plain event cancel and setDueTime have no effect: the 5 is not kept and the due time
    // reads 0. OMTimeout does react to both.
    copy.cancel();
    copy.setDueTime(5);
    EXPECT_FALSE(copy.isCanceled());
    EXPECT_EQ(copy.getDueTime(), 0u);
    EXPECT_EQ(copy.getDelayTime(), 0u);
}

// A reactive that only notes which timeouts were destroyed while addressed to it.
class TimeoutWatcher : public OMReactive {
public:
    bool onTimeoutDestroyed(IOxfTimeout* timeout) override
    {
        // Stores the address as a key only; the timeout is being destroyed, so it must not be used
        // through this set later.
        destroyed.insert(timeout);
        return true;
    }
    std::set<IOxfTimeout*> destroyed;
};

TEST(OMTimeout, DestructionTellsItsDestinationUnlessCancelled)
{
    TimeoutWatcher watcher;
    auto* told = new OMTimeout(&watcher, 100);
    auto* cancelled = new OMTimeout(&watcher, 100);
    // Cancelling clears the destination, which leaves nobody to notify on destruction.
    cancelled->cancel();
    EXPECT_TRUE(cancelled->isCanceled());
    EXPECT_EQ(cancelled->getDestination(), nullptr);
    // Taken while the timeouts still exist, and as the pointer type the watcher stores. After
    // destroy these serve only as lookup values.
    IOxfTimeout* toldAddress = told;
    IOxfTimeout* cancelledAddress = cancelled;
    told->destroy();
    cancelled->destroy();
    EXPECT_EQ(watcher.destroyed.count(toldAddress), 1u);
    EXPECT_EQ(watcher.destroyed.count(cancelledAddress), 0u);
}

TEST(OMTimeout, OrdersByDueTimeAndCancelledOnesCompareEqual)
{
    OMTimeout early, late;
    early.setDueTime(100);
    late.setDueTime(200);
    EXPECT_TRUE(early < late);
    EXPECT_TRUE(late > early);
    EXPECT_FALSE(early == late);
    // Once both are cancelled, the differing due times 100 and 200 no longer decide the
    // comparison.
    early.cancel();
    late.cancel();
    EXPECT_TRUE(early == late);
    OMTimeout delay(nullptr, 5);
    delay.setTimeoutDelayId();
    EXPECT_EQ(delay.getId(), OMTimeoutDelayId);
    EXPECT_EQ(delay.getDelayTime(), 5u);
}

TEST(OMMemoryManager, BuiltInManagerIsInstalledOnFirstUseAndRebuiltInPlaceAfterDestruction)
{
    // Allocating comes first because this first use is what puts the built-in manager in place.
    void* block = OMGetMemory(32);
    IOxfMemoryAllocator* manager = OMMemoryManager::getMemoryManager();
    OMReturnMemory(block, 32);
    ASSERT_NE(manager, nullptr);
    // Installed: a later replacement is refused.
    OMMemoryManager other;
    EXPECT_FALSE(OXF::setMemoryManager(&other));
    EXPECT_EQ(OMMemoryManager::getMemoryManager(), manager);
    // As at process exit: destroyed, then used again by a late allocation.
    static_cast<OMMemoryManager*>(manager)->~OMMemoryManager();
    // The manager is rebuilt at the same address, so pointers to it obtained earlier remain
    // usable.
    block = OMGetMemory(16);
    EXPECT_EQ(OMMemoryManager::getMemoryManager(), manager);
    OMReturnMemory(block, 16);
    OMReturnMemory(nullptr, 0);
}

struct Block {
    char bytes[40];
};
// At 80 bytes instead of 40 it does not fit the pool's block size, so its requests must bypass the
// pool.
struct BiggerBlock : Block {
    char more[40];
};

TEST(OMSelfLinkedMemoryAllocator, ReusesTheLastFreedBlockFirstAndSendsOtherSizesToTheMemoryManager)
{
    // Starts with 3 blocks and would grow by 2.
    OMSelfLinkedMemoryAllocator<Block, 3> pool(2, true);
    EXPECT_EQ(pool.countFree(), 3);
    void* a = pool.getMemory(sizeof(Block));
    // Size 0 is served from the pool as well: two requests bring the free count from 3 to 1.
    void* b = pool.getMemory(0);
    EXPECT_EQ(pool.countFree(), 1);
    pool.returnMemory(a, sizeof(Block));
    pool.returnMemory(b, 0);
    // b was returned last and therefore comes out first.
    EXPECT_EQ(pool.getMemory(sizeof(Block)), b);
    EXPECT_EQ(pool.getMemory(sizeof(Block)), a);
    pool.returnMemory(a, 0);
    pool.returnMemory(b, 0);

    void* bigger = pool.getMemory(sizeof(BiggerBlock));
    ASSERT_NE(bigger, nullptr);
    EXPECT_EQ(pool.countFree(), 3);
    // The size must match the one requested, since it decides whether a block goes to the pool or
    // to the memory manager. The free count stays at 3.
    pool.returnMemory(bigger, sizeof(BiggerBlock));
    EXPECT_EQ(pool.countFree(), 3);
    pool.returnMemory(nullptr, 0);
}

TEST(OMSelfLinkedMemoryAllocator, PoolWithoutBlocksOrIncrementGivesNothing)
{
    // No starting blocks and an increment of 0: the request yields null and no chunk is made.
    OMSelfLinkedMemoryAllocator<Block, 0> pool(0, false);
    EXPECT_EQ(pool.getMemory(sizeof(Block)), nullptr);
    EXPECT_EQ(pool.countChunks(), 0);
}

TEST(OMSelfLinkedMemoryAllocator, GrowsByChunksAndKeepsThemUntilDestroyed)
{
    // One starting block plus chunks of 2: five requests need 1 + 2 + 2, so two chunks. The
    // starting block is not counted as a chunk.
    OMSelfLinkedMemoryAllocator<Block, 1> pool(2, true);
    std::vector<void*> blocks;
    for (int i = 0; i < 5; ++i)
        blocks.push_back(pool.getMemory(sizeof(Block)));
    EXPECT_EQ(pool.countChunks(), 2);
    // A set drops duplicates, so equal sizes prove that no block was handed out twice.
    EXPECT_EQ(std::set<void*>(blocks.begin(), blocks.end()).size(), blocks.size());
    for (void* block : blocks)
        pool.returnMemory(block, sizeof(Block));
    EXPECT_EQ(pool.countFree(), 5);
    // Returned blocks go to the free list; their chunks are not released.
    EXPECT_EQ(pool.countChunks(), 2);
}

// The hook is a plain function with no context argument, so its count sits in a static that the
// test can reset through the reference.
int& hookCalls()
{
    static int calls = 0;
    return calls;
}

// count is in blocks, not bytes: 4 blocks of 40 bytes make 160.
void* hookChunk(int32_t count)
{
    ++hookCalls();
    return OMGetMemory(static_cast<std::size_t>(count) * sizeof(Block));
}

TEST(OMSelfLinkedMemoryAllocator, TakesNewChunksFromTheAllocationHook)
{
    hookCalls() = 0;
    OMSelfLinkedMemoryAllocator<Block, 0> pool(4, false);
    pool.setAllocationHook(&hookChunk);
    void* block = pool.getMemory(sizeof(Block));
    EXPECT_EQ(hookCalls(), 1);
    // One chunk of 4, less the block handed out.
    EXPECT_EQ(pool.countFree(), 3);
    pool.returnMemory(block, sizeof(Block));
}

TEST(OMSelfLinkedMemoryAllocator, GuardedPoolServesSeveralThreads)
{
    // Four threads holding 4 blocks each need at most 16 at once, more than the 8 at the start, so
    // growth can happen while others allocate.
    OMSelfLinkedMemoryAllocator<Block, 8> pool(16, true);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&pool] {
            for (int round = 0; round < 500; ++round) {
                void* held[4];
                for (void*& block : held)
                    block = pool.getMemory(sizeof(Block));
                for (void* block : held)
                    pool.returnMemory(block, sizeof(Block));
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // How often the pool grew depends on timing, so the total is worked out from the chunk count:
    // one chunk gives 8 + 16 = 24. A lost or doubly returned block would upset the sum.
    EXPECT_EQ(pool.countFree(), 8 + 16 * pool.countChunks());
}

} // namespace
