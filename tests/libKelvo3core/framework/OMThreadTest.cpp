#include "FrameworkTestSupport.h"

#include "framework/OMEventQueueSeams.h"
#include "framework/OMMainThread.h"
#include "framework/OMThreadManager.h"

#include <map>
#include <thread>

using namespace fwtest;

namespace {

using ActiveObject = ManualClockFramework;

std::vector<int> sequencesOf(const std::vector<Taken>& taken)
{
    std::vector<int> sequences;
    for (const Taken& t : taken) {
        if (t.id == CountedEvent::Id)
            sequences.push_back(t.sequence);
    }
    return sequences;
}

std::vector<int> range(int count)
{
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(i);
    return values;
}

TEST_F(ActiveObject, EventsFromSeveralThreadsArriveInSendOrderOnTheObjectsThread)
{
    const int senders = 4;
    const int perSender = 500;
    auto* active = new RecordingActive();
    ASSERT_TRUE(active->startBehavior());
    std::vector<std::thread> threads;
    for (int s = 1; s <= senders; ++s) {
        threads.emplace_back([active, s] {
            for (int i = 0; i < perSender; ++i)
                ASSERT_TRUE(active->send(new CountedEvent(s, i)));
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    ASSERT_TRUE(active->waitForCount(senders * perSender));
    std::map<int, int> next;
    for (const Taken& taken : active->taken()) {
        EXPECT_EQ(taken.thread, active->getOsThreadId());
        EXPECT_EQ(taken.sequence, next[taken.sender]++) << "sender " << taken.sender;
    }
    EXPECT_EQ(next.size(), static_cast<std::size_t>(senders));
}

TEST_F(ActiveObject, FullQueueThatMayNotGrowRefusesAndFreesTheEvent)
{
    auto* active = new RecordingActive(3, false);
    int before = CountedEvent::alive();
    EXPECT_TRUE(active->send(new CountedEvent(0, 0)));
    EXPECT_TRUE(active->send(new CountedEvent(0, 1)));
    EXPECT_FALSE(active->send(new CountedEvent(0, 2)));
    EXPECT_EQ(CountedEvent::alive(), before + 2);
    ASSERT_TRUE(active->startBehavior());
    ASSERT_TRUE(active->waitForCount(2));
    EXPECT_EQ(sequencesOf(active->taken()), range(2));
}

TEST_F(ActiveObject, GrowableQueueKeepsTheOrderWhileGrowing)
{
    auto* active = new RecordingActive(4, true);
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(active->send(new CountedEvent(0, i)));
    ASSERT_TRUE(active->startBehavior());
    ASSERT_TRUE(active->waitForCount(50));
    EXPECT_EQ(sequencesOf(active->taken()), range(50));
}

TEST_F(ActiveObject, DestroyingAnObjectFreesWhatIsStillQueued)
{
    struct Case {
        const char* name;
        bool started;
    };
    for (const Case& c : {Case{"never started", false}, Case{"loop running", true}}) {
        SCOPED_TRACE(c.name);
        Latch deleted;
        Latch release;
        int before = CountedEvent::alive();
        auto* active = new RecordingActive(100, true, &deleted);
        if (c.started) {
            // The loop is held inside an event while more are queued behind it.
            active->setOnEvent([&release](RecordingActive*, IOxfEvent* event) {
                if (event->getId() == 1)
                    release.wait();
            });
            ASSERT_TRUE(active->startBehavior());
            ASSERT_TRUE(active->send(new OMEvent(1)));
            ASSERT_TRUE(active->waitForCount(1));
            for (int i = 0; i < 5; ++i)
                ASSERT_TRUE(active->send(new CountedEvent(0, i)));
            active->endDispatching();
            release.set();
        } else {
            for (int i = 0; i < 5; ++i)
                ASSERT_TRUE(active->send(new CountedEvent(0, i)));
            active->destroyThread();
        }
        ASSERT_TRUE(deleted.wait());
        EXPECT_EQ(CountedEvent::alive(), before);
    }
}

TEST_F(ActiveObject, EventsQueuedAfterEndDispatchingAreFreedUndelivered)
{
    Latch deleted;
    int before = CountedEvent::alive();
    auto* active = new RecordingActive(100, true, &deleted);
    ASSERT_TRUE(active->send(new CountedEvent(0, 0)));
    // Asked twice: the loop still ends after taking its end event the second time.
    active->endDispatching();
    active->endDispatching();
    ASSERT_TRUE(active->send(new CountedEvent(0, 1)));
    active->setOnEvent([](RecordingActive*, IOxfEvent*) { ADD_FAILURE() << "delivered after endDispatching"; });
    active->start();
    ASSERT_TRUE(deleted.wait());
    EXPECT_EQ(CountedEvent::alive(), before);
}

// A plain reactive that counts what it takes.
class CountingReactive : public OMReactive {
public:
    explicit CountingReactive(IOxfActive* thread) : OMReactive(thread) {}
    TakeEventStatus processEvent() override
    {
        ++taken;
        return Consumed;
    }
    int taken = 0;
};

TEST_F(ActiveObject, CancelledEventsAreFreedWithoutDelivery)
{
    auto* active = new RecordingActive();
    CountingReactive other(active);
    int before = CountedEvent::alive();
    auto* first = new CountedEvent(0, 0);
    ASSERT_TRUE(active->send(first));
    ASSERT_TRUE(active->send(new CountedEvent(0, 1)));
    ASSERT_TRUE(other.send(new CountedEvent(0, 2)));
    ASSERT_TRUE(other.send(new CountedEvent(0, 3)));
    ASSERT_TRUE(active->send(new CountedEvent(0, 4)));
    active->cancelEvent(first);
    // Only the events addressed to the other reactive.
    active->cancelEvents(&other);
    ASSERT_TRUE(active->startBehavior());
    ASSERT_TRUE(drain(active));
    EXPECT_EQ(sequencesOf(active->taken()), (std::vector<int>{1, 4}));
    EXPECT_EQ(other.taken, 0);
    EXPECT_EQ(CountedEvent::alive(), before);
    other.setActiveContext(nullptr);
}

// What happened to every event of a traced run: delivered (in delivery order) and freed, with
// whether it was still marked cancelled when freed.
struct Trace {
    explicit Trace(int count)
        : freed(static_cast<std::size_t>(count), 0), freedCancelled(static_cast<std::size_t>(count), 0)
    {
    }
    std::mutex mutex;
    std::vector<int> delivered;
    std::vector<int> freed;
    std::vector<int> freedCancelled;
};

class TracedEvent : public OMEvent {
public:
    static const ID Id = 200;
    TracedEvent(int sequence, Trace* trace) : OMEvent(Id), m_sequence(sequence), m_trace(trace) {}
    ~TracedEvent() override
    {
        std::lock_guard<std::mutex> lock(m_trace->mutex);
        ++m_trace->freed[static_cast<std::size_t>(m_sequence)];
        if (getId() == OMCancelledEventId)
            ++m_trace->freedCancelled[static_cast<std::size_t>(m_sequence)];
    }
    int sequence() const { return m_sequence; }

private:
    int m_sequence;
    Trace* m_trace;
};

class TracingReactive : public OMReactive {
public:
    TracingReactive(IOxfActive* thread, Trace* trace) : OMReactive(thread), m_trace(trace) {}
    TakeEventStatus processEvent() override
    {
        auto* event = static_cast<TracedEvent*>(getCurrentEvent());
        std::lock_guard<std::mutex> lock(m_trace->mutex);
        m_trace->delivered.push_back(event->sequence());
        return Consumed;
    }

private:
    Trace* m_trace;
};

TEST_F(ActiveObject, EventsOfTheBurstTakenByTheLoopCanStillBeCancelled)
{
    Latch inside;
    Latch release;
    IOxfEvent* held = nullptr;
    auto* active = new RecordingActive();
    active->setOnEvent([&](RecordingActive*, IOxfEvent* event) {
        if (event->getId() == 1) {
            held = event;
            inside.set();
            release.wait();
            // Cancelling the event being dispatched does not touch it.
            EXPECT_EQ(event->getId(), 1);
        }
    });
    Trace trace(5);
    TracingReactive other(active, &trace);
    int before = CountedEvent::alive();
    // All queued before the loop starts: the loop takes them as one burst.
    ASSERT_TRUE(active->send(new OMEvent(1)));
    std::vector<CountedEvent*> counted;
    for (int i = 0; i < 5; ++i) {
        counted.push_back(new CountedEvent(0, i));
        ASSERT_TRUE(active->send(counted.back()));
        ASSERT_TRUE(other.send(new TracedEvent(i, &trace)));
    }
    ASSERT_TRUE(active->startBehavior());
    ASSERT_TRUE(inside.wait());
    // The loop holds the burst and is inside its first event: the rest still counts as queued.
    EXPECT_FALSE(active->getEventQueue().isEmpty());
    OMList<IOxfEvent*> queued;
    active->getEventQueue().getMessageList(queued);
    EXPECT_EQ(queued.getCount(), 10u);
    active->cancelEvents(&other);
    active->cancelEvent(counted[2]);
    active->cancelEvent(held);
    release.set();
    ASSERT_TRUE(drain(active));
    EXPECT_EQ(sequencesOf(active->taken()), (std::vector<int>{0, 1, 3, 4}));
    EXPECT_TRUE(trace.delivered.empty());
    EXPECT_EQ(trace.freedCancelled, std::vector<int>(5, 1));
    EXPECT_EQ(CountedEvent::alive(), before);
    other.setActiveContext(nullptr);
}

// A poster keeps sending to two reactives of one running thread while a canceller keeps cancelling
// everything queued for one of them: a cancelled event is never delivered, every event is freed
// exactly once, and the other reactive's events all arrive in order.
TEST_F(ActiveObject, CancellingWhileAnotherThreadPostsAndTheLoopDispatches)
{
    const int heldBack = 200;
    const int posted = 20000;
    Latch inside;
    Latch release;
    auto* active = new RecordingActive();
    active->setOnEvent([&](RecordingActive*, IOxfEvent* event) {
        if (event->getId() == 1) {
            inside.set();
            release.wait();
        }
    });
    Trace trace(heldBack + posted);
    TracingReactive victim(active, &trace);
    int before = CountedEvent::alive();
    ASSERT_TRUE(active->startBehavior());
    ASSERT_TRUE(active->send(new OMEvent(1)));
    ASSERT_TRUE(inside.wait());
    // While the loop is held, everything sent to the victim is still queued when cancelled.
    for (int i = 0; i < heldBack; ++i) {
        ASSERT_TRUE(victim.send(new TracedEvent(i, &trace)));
        ASSERT_TRUE(active->send(new CountedEvent(0, i)));
    }
    active->cancelEvents(&victim);
    release.set();

    std::atomic<bool> posting{true};
    std::atomic<int> cancels{0};
    std::atomic<int> sent{0};
    // (the poster starts once the canceller runs: on a loaded machine it could otherwise be done first)
    Latch cancelling;
    // Each cancel after the first waits for an event posted since the last: a canceller that walked the queue
    // again at once would hold its lock nearly all the time and starve the poster and the loop, which under
    // the thread checker's slow atomics took minutes.
    std::thread canceller([&] {
        int seen = -1;
        while (posting.load()) {
            const int now = sent.load();
            if (now == seen) {
                std::this_thread::yield();
                continue;
            }
            seen = now;
            active->cancelEvents(&victim);
            if (++cancels == 1)
                cancelling.set();
        }
    });
    std::thread poster([&] {
        ASSERT_TRUE(cancelling.wait());
        for (int i = heldBack; i < heldBack + posted; ++i) {
            ASSERT_TRUE(victim.send(new TracedEvent(i, &trace)));
            ASSERT_TRUE(active->send(new CountedEvent(0, i)));
            ++sent;
        }
    });
    poster.join();
    posting.store(false);
    canceller.join();
    ASSERT_TRUE(drain(active));

    std::lock_guard<std::mutex> lock(trace.mutex);
    EXPECT_GT(cancels.load(), 0);
    std::vector<bool> delivered(trace.freed.size(), false);
    int last = -1;
    for (int sequence : trace.delivered) {
        EXPECT_GE(sequence, heldBack) << "cancelled while the loop was held, delivered all the same";
        EXPECT_GT(sequence, last) << "out of order";
        last = sequence;
        delivered[static_cast<std::size_t>(sequence)] = true;
    }
    int cancelled = 0;
    for (std::size_t i = 0; i < trace.freed.size(); ++i) {
        ASSERT_EQ(trace.freed[i], 1) << "event " << i << " freed " << trace.freed[i] << " times";
        EXPECT_FALSE(delivered[i] && trace.freedCancelled[i] != 0) << "event " << i << " delivered and cancelled";
        EXPECT_TRUE(delivered[i] || trace.freedCancelled[i] != 0) << "event " << i << " lost";
        cancelled += trace.freedCancelled[i];
    }
    EXPECT_GE(cancelled, heldBack);
    EXPECT_EQ(sequencesOf(active->taken()), range(heldBack + posted));
    EXPECT_EQ(CountedEvent::alive(), before);
    victim.setActiveContext(nullptr);
}

TEST_F(ActiveObject, ReactiveDeletedWithEventsQueuedLeavesThemToBeFreedUndelivered)
{
    auto* active = new RecordingActive();
    auto* doomed = new CountingReactive(active);
    int before = CountedEvent::alive();
    ASSERT_TRUE(doomed->send(new CountedEvent(0, 0)));
    ASSERT_TRUE(doomed->send(new CountedEvent(0, 1)));
    delete doomed;
    ASSERT_TRUE(active->startBehavior());
    ASSERT_TRUE(drain(active));
    EXPECT_EQ(CountedEvent::alive(), before);
}

TEST_F(ActiveObject, ReactiveWithoutThreadWaitsForTheMainThreadsLoop)
{
    CountingReactive onMain(nullptr);
    OMThread* mainThread = OXF::getTheMainThread(false);
    ASSERT_NE(mainThread, nullptr);
    EXPECT_EQ(onMain.getActiveContext(), mainThread);
    ASSERT_TRUE(onMain.send(new OMEvent(1)));
    ASSERT_TRUE(onMain.send(new OMEvent(2)));
    EXPECT_EQ(onMain.taken, 0);
    EXPECT_TRUE(mainThread->isMyThread());
    mainThread->processAvailableEvents();
    EXPECT_EQ(onMain.taken, 2);
}

TEST_F(ActiveObject, DestroyingARunningThreadFromAnotherThreadEndsItsLoopFirst)
{
    int before = countThreads();
    Latch deleted;
    auto* active = new RecordingActive(100, true, &deleted);
    ASSERT_TRUE(active->startBehavior());
    ASSERT_TRUE(drain(active));
    active->destroyThread();
    EXPECT_TRUE(deleted.isSet());
    EXPECT_TRUE(waitForThreadCount(before));
}

// A thread kept after its end (as a layer that a test looks at once it has ended) frees its queue on its own
// thread when its loop ends, while other threads may still be sending to it: each event sent is delivered,
// freed with the queue, or refused and freed, and no send reaches the queue once it is freed. Senders keep
// sending until they are refused, so they send right across the end of the queue, round after round.
// The thread ends only once it has taken what was queued before its end event, and senders outrun it, the more
// so on a loaded machine: a sender waits while its round has kAliveBound events alive, but only while the thread
// is registered, so that from the thread's last step before it takes its queue away they send freely.
TEST_F(ActiveObject, EventsSentWhileAKeptThreadEndsByItselfAreDeliveredOrFreed)
{
    const int kAliveBound = 2000;
    const int threadsBefore = countThreads();
    const int before = CountedEvent::alive();
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        auto* active = new RecordingActive();
        active->setShouldDeleteThread(false);
        ASSERT_TRUE(active->startBehavior());
        std::atomic<int> sending{0};
        std::vector<std::thread> senders;
        for (int s = 0; s < 3; ++s) {
            senders.emplace_back([active, s, before, &sending] {
                ++sending;
                for (int i = 0;; ++i) {
                    while (CountedEvent::alive() - before >= kAliveBound
                           && OMThreadManager::instance()->isRegistered(active))
                        std::this_thread::yield();
                    if (!active->send(new CountedEvent(s, i)))
                        break;
                }
            });
        }
        while (sending < 3)
            std::this_thread::yield();
        active->endDispatching();
        for (std::thread& sender : senders)
            sender.join();
        ASSERT_TRUE(waitForThreadCount(threadsBefore));
        active->cleanupThread();
        delete active;
    }
    EXPECT_EQ(CountedEvent::alive(), before);
}

// The send that the seams hold (one per run of the test), and what they see.
struct HeldSend {
    OMEventQueue* queue = nullptr;
    std::atomic<bool> taken{false};
    Latch found;
    std::atomic<bool> waitedFor{false};
    int threadsOnceEnded = 0;
};
HeldSend* g_held = nullptr;

// A send that has found the queue of a kept thread is held there while the thread ends by itself: the thread takes
// its queue away and waits for the send, which then puts into the queue that is still there, and its event is
// freed with the queue. The send goes on once the thread waits for it, or once the thread has ended (a queue
// freed without waiting is then written into).
TEST_F(ActiveObject, ASendThatFoundTheQueueOfAnEndingKeptThreadIsWaitedFor)
{
    const int threadsBefore = countThreads();
    const int before = CountedEvent::alive();
    auto* active = new RecordingActive();
    active->setShouldDeleteThread(false);
    ASSERT_TRUE(active->startBehavior());
    ASSERT_TRUE(drain(active));
    HeldSend held;
    held.threadsOnceEnded = threadsBefore + 1; // the sender's thread
    held.queue = &active->getEventQueue();
    g_held = &held;
    struct Seams {
        Seams()
        {
            OMEventQueueSeams::set(
                [](OMEventQueue* queue) {
                    if (queue != g_held->queue || g_held->taken.exchange(true))
                        return;
                    g_held->found.set();
                    waitUntil([] { return g_held->waitedFor.load() || countThreads() == g_held->threadsOnceEnded; });
                },
                [](OMEventQueue* queue) {
                    if (queue == g_held->queue)
                        g_held->waitedFor = true;
                });
        }
        ~Seams() { OMEventQueueSeams::set(nullptr, nullptr); }
    } seams;
    std::thread sender([active] { active->send(new CountedEvent(0, 0)); });
    EXPECT_TRUE(held.found.wait());
    active->endDispatching();
    sender.join();
    EXPECT_TRUE(held.waitedFor) << "the queue was taken away without waiting for the send in it";
    ASSERT_TRUE(waitForThreadCount(threadsBefore));
    active->cleanupThread();
    delete active;
    EXPECT_EQ(CountedEvent::alive(), before);
}

// A thread whose deletion is signalled.
class WatchedThread : public DeletionSignal, public OMThread {
public:
    explicit WatchedThread(Latch* deleted, int32_t processorCore = -1)
        : DeletionSignal(deleted), OMThread("watched", processorCore, 0, 0, 100, true)
    {
    }
};

// Deletes a thread from an event that thread dispatches.
class ThreadDeleter : public OMReactive {
public:
    explicit ThreadDeleter(OMThread* thread) : OMReactive(thread), m_thread(thread) {}
    TakeEventStatus processEvent() override
    {
        m_thread->destroyThread();
        return Consumed;
    }

private:
    OMThread* m_thread;
};

TEST_F(ActiveObject, ThreadDeletedByAnEventItDispatchesLeavesItsLoopQuietly)
{
    int before = countThreads();
    Latch deleted;
    auto* thread = new WatchedThread(&deleted);
    auto* reactive = new CountingReactive(thread);
    auto* deleter = new ThreadDeleter(thread);
    int alive = CountedEvent::alive();
    ASSERT_TRUE(deleter->send(new OMEvent(1)));
    ASSERT_TRUE(reactive->send(new CountedEvent()));
    thread->start();
    ASSERT_TRUE(deleted.wait());
    // The thread's queue was freed with it, and its OS thread was handed over and joined.
    EXPECT_EQ(CountedEvent::alive(), alive);
    EXPECT_TRUE(waitForThreadCount(before));
    OXF::end();
    EXPECT_EQ(reactive->taken, 0);
    reactive->setActiveContext(nullptr);
    deleter->setActiveContext(nullptr);
    delete reactive;
    delete deleter;
}

struct HookCounts {
    std::atomic<int> queued{0};
    int afterPasses = 0;
    Condition passed;
    OMThread* thread = nullptr;
};
HookCounts g_hooks;

TEST_F(ActiveObject, HooksSeeModelEventsOnly)
{
    auto* active = new RecordingActive();
    // Counted afresh in each run of the test: --gtest_repeat runs it again in the same process.
    g_hooks.queued = 0;
    g_hooks.passed.notify([] { g_hooks.afterPasses = 0; });
    g_hooks.thread = active;
    OXF::setEventQueuedHook([](OMThread* thread) {
        if (thread == g_hooks.thread)
            ++g_hooks.queued;
    });
    OXF::setAfterProcessingHook([](OMThread* thread) {
        if (thread == g_hooks.thread)
            g_hooks.passed.notify([] { ++g_hooks.afterPasses; });
    });
    auto* framework = new OMEvent(5);
    framework->setFrameworkEvent(true);
    ASSERT_TRUE(active->send(framework));
    EXPECT_EQ(g_hooks.queued.load(), 0);
    ASSERT_TRUE(active->send(new OMEvent(6)));
    ASSERT_TRUE(active->send(new OMEvent(7)));
    EXPECT_EQ(g_hooks.queued.load(), 2);
    ASSERT_TRUE(active->startBehavior());
    // One pass takes all three; the hook follows it.
    EXPECT_TRUE(g_hooks.passed.waitFor([] { return g_hooks.afterPasses >= 1; }));
    EXPECT_EQ(active->taken().size(), 3u);
}

TEST_F(ActiveObject, GuardedLoopAndThreadManagerNotificationWork)
{
    auto* active = new RecordingActive();
    active->setGuardEachEvent(true);
    ASSERT_TRUE(OMThreadManager::instance()->isRegistered(active));
    OMThreadManager::instance()->notifyThread(active);
    ASSERT_TRUE(active->send(new CountedEvent(0, 0)));
    ASSERT_TRUE(active->startBehavior());
    ASSERT_TRUE(drain(active));
    EXPECT_EQ(sequencesOf(active->taken()), std::vector<int>{0});
    // The guard is free between events.
    active->OMThread::getGuard()->lock();
    active->OMThread::getGuard()->unlock();
}

TEST_F(ActiveObject, ThreadOnACoreStartsAndEnds)
{
    Latch deleted;
    auto* thread = new WatchedThread(&deleted, 0);
    thread->start();
    thread->endDispatching();
    EXPECT_TRUE(deleted.wait());
}

} // namespace
