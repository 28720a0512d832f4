#include "FrameworkTestSupport.h"

#include "framework/OMOSEventFlag.h"
#include "framework/OMOSEventGenerationParams.h"
#include "framework/OMOSFactory.h"
#include "framework/OMOSMessageQueue.h"
#include "framework/OMOSMutex.h"
#include "framework/OMOSSemaphore.h"
#include "framework/OMOSThread.h"
#include "framework/OMOSTimer.h"
#include "osadapter/NTShortLock.h"
#include "osadapter/NTTickSchedule.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <time.h>

using namespace fwtest;

namespace {

OMOSFactory* factory()
{
    return OMOSFactory::instance();
}

// Processor time the calling thread has used so far.
double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// How long a lock or the queue is kept from the threads that wait for it, and the processor time a
// waiter may use meanwhile: a thread that sleeps uses microseconds, one that spins or yields in a loop
// uses most of the time it waits (a share of it on a loaded machine).
const std::chrono::milliseconds KeptFor(300);
const double WaitCpuLimit = 0.03;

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

// A loop asleep in pend is woken by the first of several puts, takes them all, and is woken again by
// the puts that come after it has gone back to sleep.
TEST(NTOSMessageQueue, PendSleepingAgainIsWokenAgain)
{
    std::unique_ptr<OMOSMessageQueue> queue(factory()->createOMOSMessageQueue(true, 10));
    const int rounds = 20;
    const int perRound = 3;
    std::vector<int> items(rounds * perRound);
    std::atomic<int> taken{0};
    std::thread consumer([&] {
        while (taken.load() < rounds * perRound) {
            queue->pend();
            while (queue->get() != nullptr)
                ++taken;
        }
    });
    for (int round = 0; round < rounds; ++round) {
        // (long enough for the loop to have stopped watching and to wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        for (int k = 0; k < perRound; ++k)
            ASSERT_TRUE(queue->put(&items[static_cast<std::size_t>(round * perRound + k)], false));
        while (taken.load() < (round + 1) * perRound)
            std::this_thread::yield();
    }
    consumer.join();
    EXPECT_EQ(taken.load(), rounds * perRound);
}

// The consumer takes everything queued at once; what it has not handed out yet still counts as
// queued for the capacity, the copies and the visits.
TEST(NTOSMessageQueue, ItemsOfATakenBurstStillCountAsQueued)
{
    std::unique_ptr<OMOSMessageQueue> queue(factory()->createOMOSMessageQueue(false, 4));
    int items[6] = {};
    ASSERT_TRUE(queue->put(&items[0], false));
    ASSERT_TRUE(queue->put(&items[1], false));
    ASSERT_TRUE(queue->put(&items[2], false));
    EXPECT_FALSE(queue->put(&items[3], false));
    // Takes the burst of three and hands out the first.
    EXPECT_EQ(queue->get(), &items[0]);
    EXPECT_TRUE(queue->put(&items[3], false));
    EXPECT_TRUE(queue->isFull());
    EXPECT_FALSE(queue->put(&items[4], false));
    OMList<void*> copy;
    queue->getMessageList(copy);
    EXPECT_EQ(copy, (OMList<void*>{&items[1], &items[2], &items[3]}));
    std::vector<void*> visited;
    queue->forEachItem([](void* item, void* context) { static_cast<std::vector<void*>*>(context)->push_back(item); },
                       &visited);
    EXPECT_EQ(visited, (std::vector<void*>{&items[1], &items[2], &items[3]}));
    EXPECT_EQ(queue->get(), &items[1]);
    EXPECT_TRUE(queue->put(&items[4], false));
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(queue->get(), &items[i]);
    EXPECT_EQ(queue->get(), nullptr);
    EXPECT_TRUE(queue->isEmpty());
    EXPECT_FALSE(queue->isFull());
}

// A walk of the queue (a canceller's) keeps both of its locks; a producer and the consumer that come
// meanwhile sleep until it ends, then put and get as usual.
TEST(NTOSMessageQueue, PutAndGetSleepWhileAWalkKeepsTheQueue)
{
    std::unique_ptr<OMOSMessageQueue> queue(factory()->createOMOSMessageQueue(true, 10));
    int first = 0;
    int second = 0;
    ASSERT_TRUE(queue->put(&first, false));
    struct Walk {
        Latch inside;
        Latch release;
    } walk;
    std::thread walker([&] {
        queue->forEachItem(
            [](void*, void* context) {
                Walk* w = static_cast<Walk*>(context);
                w->inside.set();
                w->release.wait();
            },
            &walk);
    });
    ASSERT_TRUE(walk.inside.wait());
    double putCpu = -1;
    double getCpu = -1;
    bool put = false;
    void* got = nullptr;
    std::thread producer([&] {
        const double start = threadCpuSeconds();
        put = queue->put(&second, false);
        putCpu = threadCpuSeconds() - start;
    });
    std::thread consumer([&] {
        const double start = threadCpuSeconds();
        got = queue->get();
        getCpu = threadCpuSeconds() - start;
    });
    std::this_thread::sleep_for(KeptFor);
    walk.release.set();
    walker.join();
    producer.join();
    consumer.join();
    EXPECT_TRUE(put);
    EXPECT_EQ(got, &first);
    EXPECT_EQ(queue->get(), &second);
    EXPECT_TRUE(queue->isEmpty());
    EXPECT_LT(putCpu, WaitCpuLimit) << "seconds of processor time a put used waiting " << KeptFor.count() << " ms";
    EXPECT_LT(getCpu, WaitCpuLimit) << "seconds of processor time a get used waiting " << KeptFor.count() << " ms";
}

// Several producers against one consumer that takes bursts, sleeps and wakes: every item arrives
// once, each producer's in its order.
TEST(NTOSMessageQueue, BurstsKeepEachProducersOrder)
{
    const int producers = 4;
    const int perProducer = 20000;
    std::unique_ptr<OMOSMessageQueue> queue(factory()->createOMOSMessageQueue(true, 8));
    // Item p * perProducer + i, coded in the pointer value (never dereferenced).
    auto itemOf = [](int producer, int i) {
        return reinterpret_cast<void*>(static_cast<std::uintptr_t>(producer * perProducer + i + 1));
    };
    std::vector<std::thread> threads;
    for (int p = 0; p < producers; ++p) {
        threads.emplace_back([&, p] {
            for (int i = 0; i < perProducer; ++i) {
                ASSERT_TRUE(queue->put(itemOf(p, i), false));
                if (i % 1000 == 0)
                    std::this_thread::yield();
            }
        });
    }
    std::vector<int> next(producers, 0);
    for (int taken = 0; taken < producers * perProducer;) {
        queue->pend();
        while (void* item = queue->get()) {
            const int code = static_cast<int>(reinterpret_cast<std::uintptr_t>(item)) - 1;
            const int producer = code / perProducer;
            ASSERT_EQ(code % perProducer, next[static_cast<std::size_t>(producer)]++) << "producer " << producer;
            ++taken;
        }
    }
    for (std::thread& thread : threads)
        thread.join();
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

// Threads that outnumber the processors, so holders lose theirs inside the section and waiters must sleep.
TEST(NTShortLock, KeepsOneHolderAtATimeAndTryLockRefusesWhileHeld)
{
    NTShortLock lock;
    EXPECT_TRUE(lock.try_lock());
    EXPECT_FALSE(lock.try_lock());
    lock.unlock();

    const int threads = 2 * static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
    const int rounds = 20000;
    std::atomic<int> inside{0};
    std::atomic<bool> overlapped{false};
    int64_t counter = 0; // guarded by lock only
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < rounds; ++i) {
                std::lock_guard<NTShortLock> guard(lock);
                if (inside.fetch_add(1) != 0)
                    overlapped = true;
                ++counter;
                inside.fetch_sub(1);
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_FALSE(overlapped.load());
    EXPECT_EQ(counter, int64_t{threads} * rounds);
}

// A waiter that finds the lock kept long sleeps until it is given back: it does not take processor time
// from the holder, which on a machine with fewer processors than threads may be waiting for one.
TEST(NTShortLock, AWaiterSleepsWhileTheLockIsKeptLong)
{
    NTShortLock lock;
    lock.lock();
    Latch waiting;
    double waitCpu = -1;
    std::thread waiter([&] {
        waiting.set();
        const double start = threadCpuSeconds();
        lock.lock();
        waitCpu = threadCpuSeconds() - start;
        lock.unlock();
    });
    ASSERT_TRUE(waiting.wait());
    std::this_thread::sleep_for(KeptFor);
    lock.unlock();
    waiter.join();
    EXPECT_GE(waitCpu, 0.0);
    EXPECT_LT(waitCpu, WaitCpuLimit) << "seconds of processor time used waiting for a lock kept " << KeptFor.count()
                                     << " ms";
    EXPECT_TRUE(lock.try_lock());
    lock.unlock();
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
    // A joined thread may still be listed for a moment after the join returns.
    EXPECT_TRUE(waitForThreadCount(before - 1));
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
    // Published under the condition's lock once the timer is made (its first ticks may come before).
    OMOSTimer* timer = nullptr;
    bool deleteOnThirdCall = false;
    int callsAtDeletion = 0;
};

void countTick(void* param)
{
    auto* record = static_cast<TickRecord*>(param);
    OMOSTimer* toDelete = nullptr;
    record->condition.notify([&] {
        ++record->calls;
        if (record->deleteOnThirdCall && record->timer != nullptr && record->calls >= 3
            && record->callsAtDeletion == 0) {
            toDelete = record->timer;
            record->callsAtDeletion = record->calls;
        }
    });
    delete toDelete;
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
    // Stopped and joined by the destruction; the kernel may list it a moment longer.
    EXPECT_TRUE(waitForThreadCount(before));
}

// A call held up (a slow callback, a thread waiting for the processor) leaves the calls due meanwhile owed, counted
// from the steady clock.
TEST_F(NTTimerTest, CallsDueWhileOneIsHeldUpAreOwed)
{
    struct Held {
        Latch entered;
        Latch released;
        std::atomic<int> calls{0};
    } held;
    const int32_t period = 10;
    std::unique_ptr<OMOSTimer> timer(factory()->createOMOSTickTimer(
        period,
        [](void* param) {
            auto* h = static_cast<Held*>(param);
            if (h->calls.fetch_add(1) == 0) {
                h->entered.set();
                h->released.wait();
            }
        },
        &held));
    const auto made = std::chrono::steady_clock::now();
    ASSERT_TRUE(held.entered.wait());
    // Six periods after the timer was made, all of them due and none made: the first is still in its call.
    std::this_thread::sleep_until(made + std::chrono::milliseconds(6 * period));
    EXPECT_GE(timer->lateCalls(), 6);
    held.released.set();
    // Made up at once, without a period between them.
    ASSERT_TRUE(waitUntil([&] { return held.calls.load() > 6; }));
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
    OMOSTimer* timer = factory()->createOMOSTickTimer(1, &countTick, &record);
    record.condition.notify([&] { record.timer = timer; });
    ASSERT_TRUE(record.condition.waitFor([&] { return record.callsAtDeletion >= 3; }));
    OXF::end();
    // The handle closer joined the timer's thread; the framework's own threads are gone too.
    EXPECT_TRUE(waitForThreadCount(before));
    // No tick after the one that destroyed the timer.
    record.condition.notify([&] { EXPECT_EQ(record.calls, record.callsAtDeletion); });
}

} // namespace

namespace {

using Clock = NTTickSchedule::Clock;
using std::chrono::milliseconds;

// The tick thread's loop on a simulated clock: it wakes at each deadline (late by wakeLatency),
// and each call takes callbackTime. Returns the ticks delivered by the end.
int64_t simulateTicks(int32_t period, milliseconds wakeLatency, milliseconds callbackTime, milliseconds length)
{
    const Clock::time_point start{};
    NTTickSchedule schedule(start, period);
    Clock::time_point now = start;
    for (;;) {
        const Clock::time_point deadline = schedule.nextDeadline();
        // The wait returns at once when the deadline has passed already.
        if (deadline > now)
            now = deadline + wakeLatency;
        if (now > start + length)
            return schedule.getDelivered();
        now += callbackTime;
        schedule.delivered();
    }
}

} // namespace

TEST(NTTickSchedule, DeliversOneTickPerPeriodWhateverTheDelays)
{
    struct Case {
        int32_t period;
        int latencyMs;
        int callbackMs;
    };
    // Ten seconds of ticks, however late each wake-up and however slow each call (as long as a call
    // takes less than a period on average): the count keeps up with the clock.
    for (const Case& c :
         {Case{10, 0, 0}, Case{10, 3, 0}, Case{10, 3, 7}, Case{10, 0, 9}, Case{100, 40, 50}, Case{1, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "period " << c.period << " latency " << c.latencyMs << " call "
                                        << c.callbackMs);
        const int64_t expected = 10000 / c.period;
        const int64_t delivered = simulateTicks(c.period, milliseconds(c.latencyMs), milliseconds(c.callbackMs),
                                                milliseconds(10000));
        EXPECT_GE(delivered, expected - 1);
        EXPECT_LE(delivered, expected);
    }
}

TEST(NTTickSchedule, DeadlinesStayOnTheGridAndMissedTicksFallDueAtOnce)
{
    const Clock::time_point start{};
    NTTickSchedule schedule(start, 10);
    EXPECT_EQ(schedule.nextDeadline(), start + milliseconds(10));
    EXPECT_EQ(schedule.dueBy(start + milliseconds(9)), 0);
    // Held up for 35 ms: three ticks are due, one after the other, without waiting.
    EXPECT_EQ(schedule.dueBy(start + milliseconds(35)), 3);
    for (int64_t i = 1; i <= 3; ++i) {
        EXPECT_LE(schedule.nextDeadline(), start + milliseconds(35));
        schedule.delivered();
        EXPECT_EQ(schedule.dueBy(start + milliseconds(35)), 3 - i);
    }
    // The next one is due on the grid, not a period after the late deliveries.
    EXPECT_EQ(schedule.nextDeadline(), start + milliseconds(40));
    EXPECT_EQ(schedule.dueBy(start - milliseconds(1)), 0);
    // A period below a millisecond counts as one.
    NTTickSchedule fastest(start, 0);
    EXPECT_EQ(fastest.nextDeadline(), start + milliseconds(1));
}
