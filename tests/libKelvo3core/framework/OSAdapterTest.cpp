#include "FrameworkTestSupport.h"

#include "framework/OMOSEventFlag.h"
#include "framework/OMOSEventGenerationParams.h"
#include "framework/OMOSFactory.h"
#include "framework/OMOSMessageQueue.h"
#include "framework/OMOSMutex.h"
#include "framework/OMOSSemaphore.h"
#include "framework/OMOSThread.h"
#include "framework/OMOSTimer.h"

#include <memory>
#include <thread>

using namespace fwtest;

namespace {

OMOSFactory* factory() { return OMOSFactory::instance(); }

TEST(NTOSMessageQueue, NonGrowableQueueOfThreeRefusesTheThirdItem)
{
    std::unique_ptr<OMOSMessageQueue> queue(factory()->createOMOSMessageQueue(false, 3));
    int a = 0, b = 0, c = 0;
    OMOSEventGenerationParams params;
    EXPECT_TRUE(queue->put(&a, params));
    EXPECT_TRUE(queue->put(&b, false));
    EXPECT_TRUE(queue->isFull());
    EXPECT_FALSE(queue->put(&c, params));
    EXPECT_EQ(queue->get(), &a);
    EXPECT_EQ(queue->get(), &b);
    EXPECT_TRUE(queue->isEmpty());
}

TEST(NTOSMessageQueue, GrowableQueueReturnsItemsInArrivalOrder)
{
    std::unique_ptr<OMOSMessageQueue> queue(factory()->createOMOSMessageQueue(true, 100));
    std::vector<int> items(250);
    for (int& item : items)
        ASSERT_TRUE(queue->put(&item, false));
    EXPECT_FALSE(queue->isFull());
    OMList<void*> copy;
    queue->getMessageList(copy);
    EXPECT_EQ(copy.getCount(), items.size());
    for (int& item : items)
        ASSERT_EQ(queue->get(), &item);
    EXPECT_EQ(queue->get(), nullptr);
}

TEST(NTOSMessageQueue, GetOnEmptyQueueReturnsNullAndPendOnFilledQueueReturnsAtOnce)
{
    std::unique_ptr<OMOSMessageQueue> queue(factory()->createOMOSMessageQueue(true, 10));
    EXPECT_EQ(queue->get(), nullptr);
    int item = 0;
    ASSERT_TRUE(queue->put(&item, false));
    queue->pend();
    queue->pend();
    EXPECT_EQ(queue->get(), &item);
}

TEST(NTOSMessageQueue, PendWakesWhenAnotherThreadPuts)
{
    std::unique_ptr<OMOSMessageQueue> queue(factory()->createOMOSMessageQueue(true, 10));
    const int bursts = 200;
    std::vector<int> items(bursts);
    std::thread consumer([&] {
        for (int taken = 0; taken < bursts;) {
            queue->pend();
            while (void* item = queue->get()) {
                EXPECT_EQ(item, &items[taken]);
                ++taken;
            }
        }
    });
    for (int& item : items)
        ASSERT_TRUE(queue->put(&item, false));
    consumer.join();
    EXPECT_TRUE(queue->isEmpty());
}

TEST(NTOSEventFlag, SignalWakesOneWaitAndResetForgetsIt)
{
    std::unique_ptr<OMOSEventFlag> flag(factory()->createOMOSEventFlag());
    flag->signal();
    flag->wait(-1);
    flag->wait(0);
    flag->signal();
    flag->reset();
    flag->wait(0);
    std::thread waiter([&] { flag->wait(-1); });
    flag->signal();
    waiter.join();
}

TEST(NTSemaphore, CountStaysWithinItsMaximum)
{
    std::unique_ptr<OMOSSemaphore> semaphore(factory()->createOMOSSemaphore(1, 2, "unused"));
    EXPECT_TRUE(semaphore->wait(0));
    EXPECT_FALSE(semaphore->wait(0));
    semaphore->signal();
    semaphore->signal();
    semaphore->signal();
    EXPECT_TRUE(semaphore->wait(0));
    EXPECT_TRUE(semaphore->wait(-1));
    EXPECT_FALSE(semaphore->wait(1));
    std::thread signaller([&] { semaphore->signal(); });
    EXPECT_TRUE(semaphore->wait(-1));
    signaller.join();
}

TEST(NTMutex, IsRecursiveForItsOwner)
{
    std::unique_ptr<OMOSMutex> mutex(factory()->createOMOSMutex());
    mutex->lock();
    mutex->lock();
    mutex->unlock();
    bool otherGotIt = false;
    std::thread other([&] {
        mutex->lock();
        otherGotIt = true;
        mutex->unlock();
    });
    mutex->unlock();
    other.join();
    EXPECT_TRUE(otherGotIt);
}

struct EntryRecord {
    Latch ran;
    OMOSThreadId id = 0;
    bool ownWaitRefused = false;
    OMOSThread* thread = nullptr;
};

void recordEntry(void* param)
{
    auto* record = static_cast<EntryRecord*>(param);
    record->id = factory()->getCurrentThreadId();
    OMOSHandle own = nullptr;
    record->thread->getOsHandle(own);
    // A thread never waits for itself.
    record->ownWaitRefused = !factory()->waitOnThread(own, -1);
    factory()->closeHandle(own);
    record->ran.set();
}

TEST(NTThread, RunsItsEntryOnlyAfterStart)
{
    EntryRecord record;
    OMOSThread* thread = factory()->createOMOSThread(&recordEntry, &record, "worker", 0);
    record.thread = thread;
    EXPECT_FALSE(thread->isMyThread());
    OMOSHandle handle = nullptr;
    EXPECT_EQ(thread->getOsHandle(handle), thread->getThreadId());
    thread->start();
    ASSERT_TRUE(record.ran.wait());
    EXPECT_TRUE(factory()->waitOnThread(handle, -1));
    EXPECT_EQ(record.id, thread->getThreadId());
    EXPECT_TRUE(record.ownWaitRefused);
    delete thread;
}

TEST(NTThread, ThreadDestroyedBeforeStartNeverRunsItsEntry)
{
    EntryRecord record;
    OMOSThread* thread = factory()->createOMOSThread(&recordEntry, &record, "never started", 0);
    record.thread = thread;
    int before = countThreads();
    delete thread;
    EXPECT_FALSE(record.ran.isSet());
    EXPECT_EQ(countThreads(), before - 1);
}

TEST(NTThread, WrapperStandsForTheCallingThreadAndNeverEndsIt)
{
    OMOSThread* wrapper = factory()->createOMOSWrapperThread(0);
    EXPECT_TRUE(wrapper->isMyThread());
    EXPECT_EQ(wrapper->getThreadId(), factory()->getCurrentThreadId());
    EXPECT_NE(wrapper->getProcessorMask(), 0u);
    OMOSHandle handle = nullptr;
    wrapper->getOsHandle(handle);
    // A wrapped thread is not ours to wait for.
    EXPECT_FALSE(factory()->waitOnThread(handle, 100));
    factory()->closeHandle(handle);
    delete wrapper;
    EXPECT_FALSE(factory()->waitOnThread(nullptr, 0));
}

struct TickRecord {
    Condition condition;
    int calls = 0;
    OMOSTimer* timer = nullptr;
    bool deleteOnThirdCall = false;
};

void countTick(void* param)
{
    auto* record = static_cast<TickRecord*>(param);
    bool deleteNow = false;
    record->condition.notify([&] {
        ++record->calls;
        deleteNow = record->deleteOnThirdCall && record->calls == 3;
    });
    if (deleteNow)
        delete record->timer;
}

// Timer threads stop calling back while the framework is ending (as after an earlier OXF::end).
class NTTimerTest : public testing::Test {
protected:
    void SetUp() override { OXF::setEnding(false); }
};

TEST_F(NTTimerTest, CallsBackUntilDestroyed)
{
    TickRecord record;
    int before = countThreads();
    std::unique_ptr<OMOSTimer> timer(factory()->createOMOSTickTimer(1, &countTick, &record));
    EXPECT_EQ(countThreads(), before + 1);
    ASSERT_TRUE(record.condition.waitFor([&] { return record.calls >= 3; }));
    timer.reset();
    // Stopped and joined by the destruction.
    EXPECT_EQ(countThreads(), before);
}

TEST_F(NTTimerTest, StopsCallingBackWhenTheFrameworkIsEnding)
{
    TickRecord record;
    int before = countThreads();
    std::unique_ptr<OMOSTimer> timer(factory()->createOMOSTickTimer(1, &countTick, &record));
    ASSERT_TRUE(record.condition.waitFor([&] { return record.calls >= 1; }));
    OXF::setEnding(true);
    // The thread leaves by itself.
    EXPECT_TRUE(waitForThreadCount(before));
    OXF::setEnding(false);
}

TEST_F(NTTimerTest, IdleTimerCallsBackToo)
{
    TickRecord record;
    std::unique_ptr<OMOSTimer> timer(factory()->createOMOSIdleTimer(&countTick, &record));
    ASSERT_TRUE(record.condition.waitFor([&] { return record.calls >= 2; }));
}

TEST_F(NTTimerTest, MayBeDestroyedFromItsOwnCallback)
{
    int before = countThreads();
    ASSERT_TRUE(OXF::initialize(100, 100, true));
    TickRecord record;
    record.deleteOnThirdCall = true;
    record.timer = factory()->createOMOSTickTimer(1, &countTick, &record);
    ASSERT_TRUE(record.condition.waitFor([&] { return record.calls >= 3; }));
    OXF::end();
    // The handle closer joined the timer's thread; the framework's own threads are gone too.
    EXPECT_TRUE(waitForThreadCount(before));
    record.condition.notify([&] { EXPECT_EQ(record.calls, 3); });
}

} // namespace
