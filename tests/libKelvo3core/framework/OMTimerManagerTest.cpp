#include "FrameworkTestSupport.h"

#include "framework/OMOSFactory.h"
#include "framework/OMOSTimer.h"
#include "framework/OMTimeout.h"
#include "framework/OMTimerManager.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <thread>

using namespace fwtest;

namespace {

using TimerManager = ManualClockFramework;

int timeoutsTaken(RecordingActive* active)
{
    int count = 0;
    for (const Taken& taken : active->taken())
        count += taken.id == OMTimeoutEventId ? 1 : 0;
    return count;
}

OMTimerManager* timers()
{
    return OMTimerManager::instance();
}

TEST_F(TimerManager, TimeoutFiresOnTheFirstTickThatReachesItsDueTime)
{
    struct Case {
        uint32_t delay;
        int ticks;
    };
    const Case cases[] = {{250, 3}, {0, 1}, {1, 1}, {100, 1}, {101, 2}, {300, 3}};
    auto* active = new RecordingActive();
    ASSERT_TRUE(active->startBehavior());
    EXPECT_EQ(ManualClock::tickTime(), 100);
    int fired = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        const uint32_t start = timers()->getElapsedTime();
        IOxfTimeout* timeout = active->scheduleTimeout(c.delay, "waiting");
        ASSERT_NE(timeout, nullptr);
        EXPECT_EQ(timeout->getDueTime(), start + c.delay);
        for (int tick = 1; tick < c.ticks; ++tick)
            ManualClock::tick();
        // Anything posted by the ticks so far would be dispatched ahead of the marker.
        ASSERT_TRUE(drain(active));
        EXPECT_EQ(timeoutsTaken(active), fired);
        const std::size_t takenBefore = active->taken().size();
        ManualClock::tick();
        ASSERT_TRUE(active->waitForCount(takenBefore + 1));
        EXPECT_EQ(timeoutsTaken(active), ++fired);
        EXPECT_EQ(timers()->getElapsedTime(), start + 100u * static_cast<uint32_t>(c.ticks));
    }
}

// A tick thread held up owes ticks and makes them up at once: a timeout scheduled meanwhile counts them in, so that
// it does not end early by what is owed.
TEST_F(TimerManager, TheTicksTheClockOwesAreAddedToADueTime)
{
    struct Case {
        int64_t late;
        uint32_t delay;
        uint32_t added;
    };
    const Case cases[] = {{0, 250, 0}, {3, 250, 300}, {1, 0, 100}, {-2, 50, 0}, {INT64_MAX, 50, 1024u * 100u}};
    auto* active = new RecordingActive();
    ASSERT_TRUE(active->startBehavior());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.late);
        ManualClock::setLate(c.late);
        const uint32_t start = timers()->getElapsedTime();
        IOxfTimeout* timeout = active->scheduleTimeout(c.delay, "waiting");
        ASSERT_NE(timeout, nullptr);
        EXPECT_EQ(timeout->getDueTime(), start + c.delay + c.added);
        active->cancelTimeout(&timeout);
    }
    // Owed three ticks, a timeout of 250 ms fires on the sixth tick, not the third.
    ManualClock::setLate(3);
    IOxfTimeout* timeout = active->scheduleTimeout(250, "waiting");
    ASSERT_NE(timeout, nullptr);
    ManualClock::setLate(0);
    for (int tick = 1; tick < 6; ++tick)
        ManualClock::tick();
    ASSERT_TRUE(drain(active));
    EXPECT_EQ(timeoutsTaken(active), 0);
    const std::size_t takenBefore = active->taken().size();
    ManualClock::tick();
    ASSERT_TRUE(active->waitForCount(takenBefore + 1));
    EXPECT_EQ(timeoutsTaken(active), 1);
}

TEST_F(TimerManager, TimeoutsWithEqualDueTimesFireOnTheSameTick)
{
    auto* active = new RecordingActive();
    ASSERT_TRUE(active->startBehavior());
    ASSERT_NE(active->scheduleTimeout(150, nullptr), nullptr);
    ASSERT_NE(active->scheduleTimeout(150, nullptr), nullptr);
    ManualClock::tick();
    ASSERT_TRUE(drain(active));
    EXPECT_EQ(timeoutsTaken(active), 0);
    ManualClock::tick();
    ASSERT_TRUE(drain(active));
    EXPECT_EQ(timeoutsTaken(active), 2);
}

TEST_F(TimerManager, CancelledTimeoutNeverArrivesAndIsFreedOnItsDueTick)
{
    auto* active = new RecordingActive();
    ASSERT_TRUE(active->startBehavior());
    OMTimeout::Pool& pool = OMTimeout::getPool();
    const int freeBefore = pool.countFree();
    IOxfTimeout* timeout = active->scheduleTimeout(250, nullptr);
    ASSERT_NE(timeout, nullptr);
    EXPECT_EQ(pool.countFree(), freeBefore - 1);
    OMReactive::cancelTimeout(&timeout);
    ManualClock::tick();
    ManualClock::tick();
    EXPECT_EQ(pool.countFree(), freeBefore - 1);
    ManualClock::tick();
    EXPECT_EQ(pool.countFree(), freeBefore);
    ManualClock::tick();
    ASSERT_TRUE(drain(active));
    EXPECT_EQ(timeoutsTaken(active), 0);
}

TEST_F(TimerManager, TimeoutCancelledAfterPostingIsFreedByTheDispatcher)
{
    auto* active = new RecordingActive();
    OMTimeout::Pool& pool = OMTimeout::getPool();
    const int freeBefore = pool.countFree();
    IOxfTimeout* timeout = active->scheduleTimeout(100, nullptr);
    ASSERT_NE(timeout, nullptr);
    // Posted to the queue of a thread that is not running yet.
    ManualClock::tick();
    ASSERT_FALSE(active->getEventQueue().isEmpty());
    OMReactive::cancelTimeout(&timeout);
    ASSERT_TRUE(active->startBehavior());
    ASSERT_TRUE(drain(active));
    EXPECT_EQ(timeoutsTaken(active), 0);
    EXPECT_EQ(pool.countFree(), freeBefore);
}

TEST_F(TimerManager, FullStoreRefusesUntilACancelledTimeoutCanBePurged)
{
    auto* active = new RecordingActive();
    std::vector<IOxfTimeout*> stored;
    for (int i = 0; i < 99; ++i) {
        stored.push_back(active->scheduleTimeout(1000 + static_cast<uint32_t>(i), nullptr));
        ASSERT_NE(stored.back(), nullptr) << i;
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(active->scheduleTimeout(500, nullptr), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Could not create timeout. It is lost\n");

    OMReactive::cancelTimeout(&stored[42]);
    testing::internal::CaptureStderr();
    IOxfTimeout* accepted = active->scheduleTimeout(500, nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(accepted, nullptr);
    // The accepted one is the earliest and fires first.
    ASSERT_TRUE(active->startBehavior());
    for (int tick = 0; tick < 5; ++tick)
        ManualClock::tick();
    ASSERT_TRUE(drain(active));
    EXPECT_EQ(timeoutsTaken(active), 1);
}

// A reactive that notes the timeouts destroyed while addressed to it, and signals its deletion.
class WatchedReactive : public DeletionSignal, public OMReactive {
public:
    WatchedReactive(IOxfActive* thread, Latch* deleted, IOxfTimeout** told)
        : DeletionSignal(deleted), OMReactive(thread), m_told(told)
    {
    }
    bool onTimeoutDestroyed(IOxfTimeout* timeout) override
    {
        *m_told = timeout;
        return true;
    }

private:
    IOxfTimeout** m_told;
};

TEST_F(TimerManager, TimeoutForAReactiveUnderDestructionIsFreedBySend)
{
    auto* active = new RecordingActive();
    OMTimeout::Pool& pool = OMTimeout::getPool();
    const int freeBefore = pool.countFree();
    Latch deleted;
    IOxfTimeout* told = nullptr;
    auto* reactive = new WatchedReactive(active, &deleted, &told);
    IOxfTimeout* timeout = reactive->scheduleTimeout(0, nullptr);
    ASSERT_NE(timeout, nullptr);
    reactive->destroy();
    ManualClock::tick();
    EXPECT_EQ(told, timeout);
    EXPECT_EQ(pool.countFree(), freeBefore);
    ASSERT_TRUE(active->startBehavior());
    EXPECT_TRUE(deleted.wait());
}

TEST_F(TimerManager, TimeoutsStillStoredForADeletedReactiveAreNeverPosted)
{
    auto* active = new RecordingActive();
    ASSERT_TRUE(active->startBehavior());
    OMTimeout::Pool& pool = OMTimeout::getPool();
    const int freeBefore = pool.countFree();
    Latch deleted;
    IOxfTimeout* told = nullptr;
    auto* reactive = new WatchedReactive(active, &deleted, &told);
    ASSERT_NE(reactive->scheduleTimeout(100, nullptr), nullptr);
    ASSERT_NE(reactive->scheduleTimeout(60000, nullptr), nullptr);
    reactive->destroy();
    ASSERT_TRUE(deleted.wait());
    // The reactive forgot its stored timeouts as it began to go (destroy cancels them); once it is deleted
    // nothing reaches it.
    EXPECT_NE(told, nullptr);
    told = nullptr;
    ManualClock::tick();
    EXPECT_EQ(told, nullptr);
    EXPECT_EQ(pool.countFree(), freeBefore - 1);
    ASSERT_TRUE(drain(active));
    EXPECT_EQ(timeoutsTaken(active), 0);
}

// An owner that keeps its pending timeout in a member, forgets it when the framework frees it and cancels it
// in its destructor, as the device layers do.
class KeepingReactive : public DeletionSignal, public OMReactive {
public:
    KeepingReactive(IOxfActive* thread, Latch* deleted) : DeletionSignal(deleted), OMReactive(thread) {}
    ~KeepingReactive() override { cancelTimeout(&kept); }
    bool onTimeoutDestroyed(IOxfTimeout* timeout) override
    {
        forgetTimeout(&kept, timeout);
        return true;
    }

    IOxfTimeout* kept = nullptr;
};

// A timeout whose cancel, once entered (its owner has read the member by then), gives the tick thread time to
// fire before the timeout marks itself. From the heap rather than the pool, so that AddressSanitizer sees a
// write to it once freed. What happened to it is noted outside it.
class SlowCancelTimeout : public OMTimeout {
public:
    struct Outcome {
        Latch cancelEntered;
        std::atomic<bool> ticked{false};
        std::atomic<bool> freed{false};
        std::atomic<bool> cancelledWhenFreed{false};
    };

    static void* operator new(std::size_t size) { return ::operator new(size); }
    static void operator delete(void* block) { ::operator delete(block); }

    SlowCancelTimeout(IOxfReactive* destination, Outcome* outcome) : OMTimeout(destination, 0), m_outcome(outcome) {}
    ~SlowCancelTimeout() override { m_outcome->freed = true; }
    void cancel() override
    {
        Outcome* outcome = m_outcome;
        outcome->cancelEntered.set();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (!outcome->ticked && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (outcome->freed) {
            // Freed by the tick while the cancel was under way: marking it now would write freed memory.
            outcome->cancelledWhenFreed = true;
            return;
        }
        OMTimeout::cancel();
    }

private:
    Outcome* m_outcome;
};

// The owner's destructor cancels its kept timeout while the tick thread, finding the owner under destruction,
// frees that same timeout: either the tick frees it first and the owner has forgotten it, or the cancel comes
// first and the tick frees a cancelled timeout; the cancel never touches it once freed.
TEST_F(TimerManager, OwnerCancellingWhileTheTickFreesItsTimeoutTouchesNothingFreed)
{
    auto* active = new RecordingActive();
    Latch deleted;
    auto* owner = new KeepingReactive(active, &deleted);
    SlowCancelTimeout::Outcome outcome;
    owner->kept = new SlowCancelTimeout(owner, &outcome);
    ASSERT_TRUE(timers()->schedule(owner->kept));
    // From here on the tick cannot post to the owner and frees the timeout instead.
    owner->destroy();
    std::thread tickThread([&] {
        if (outcome.cancelEntered.wait())
            ManualClock::tick();
        outcome.ticked = true;
    });
    // The owner's thread deletes it; its destructor cancels the kept timeout.
    ASSERT_TRUE(active->startBehavior());
    EXPECT_TRUE(deleted.wait());
    tickThread.join();
    EXPECT_FALSE(outcome.cancelledWhenFreed);
    EXPECT_TRUE(outcome.freed);
    ASSERT_TRUE(drain(active));
    EXPECT_EQ(timeoutsTaken(active), 0);
}

TEST_F(TimerManager, GoNextAndPostJumpsToTheEarliestLiveTimeout)
{
    auto* active = new RecordingActive();
    ASSERT_TRUE(active->startBehavior());
    IOxfTimeout* cancelled = active->scheduleTimeout(1000, nullptr);
    ASSERT_NE(active->scheduleTimeout(5000, nullptr), nullptr);
    OMReactive::cancelTimeout(&cancelled);
    timers()->goNextAndPost();
    EXPECT_EQ(timers()->getElapsedTime(), 5000u);
    ASSERT_TRUE(drain(active));
    EXPECT_EQ(timeoutsTaken(active), 1);

    IOxfTimeout* viaSet = nullptr;
    uint32_t now = 0;
    timers()->set(active, 100, viaSet, now);
    EXPECT_NE(viaSet, nullptr);
    EXPECT_EQ(now, 5000u);
    EXPECT_FALSE(timers()->getUserFlag());
}

TEST_F(TimerManager, DelayBlocksTheCallingThreadUntilTheClockHasAdvanced)
{
    Latch done;
    uint32_t elapsedAtWake = 0;
    std::thread sleeper([&] {
        OXF::delay(250);
        elapsedAtWake = timers()->getElapsedTime();
        done.set();
    });
    auto deadline = std::chrono::steady_clock::now() + WaitLimit;
    while (!done.isSet() && std::chrono::steady_clock::now() < deadline) {
        ManualClock::tick();
        std::this_thread::yield();
    }
    sleeper.join();
    EXPECT_TRUE(done.isSet());
    EXPECT_GE(elapsedAtWake, 300u);
}

TEST(OMTimerManagerClock, PendingTimeoutsKeepTheirDistanceWhenTheClockPassesTwoToThe31)
{
    // A tick of a third of 2^31 ms brings the clock near the top bit in three ticks.
    const int32_t tick = 715827882;
    ASSERT_EQ(OMTimerManager::instance(), nullptr);
    OXF::setEnding(false);
    ASSERT_TRUE(OXF::setTimerFactory(&ManualClock::create));
    ASSERT_NE(OMTimerManager::create(tick, 100, true), nullptr);
    auto* active = new RecordingActive();
    ASSERT_TRUE(active->startBehavior());
    for (int i = 0; i < 3; ++i)
        ManualClock::tick();
    EXPECT_EQ(OMTimerManager::instance()->getElapsedTime(), 2147483646u);
    ASSERT_NE(active->scheduleTimeout(1, nullptr), nullptr);
    ASSERT_NE(active->scheduleTimeout(static_cast<uint32_t>(tick) + 1, nullptr), nullptr);
    ManualClock::tick();
    ASSERT_TRUE(drain(active));
    EXPECT_EQ(timeoutsTaken(active), 1);
    // Masked below 2^31; the second one is still one ms ahead of the clock.
    const uint32_t now = OMTimerManager::instance()->getElapsedTime();
    EXPECT_EQ(now, (2147483646u + static_cast<uint32_t>(tick)) & 0x7FFFFFFFu);
    ManualClock::tick();
    ASSERT_TRUE(drain(active));
    EXPECT_EQ(timeoutsTaken(active), 2);
    EXPECT_LT(OMTimerManager::instance()->getElapsedTime(), 0x80000000u);
    OMTimerManager::cleanup();
    active->destroyThread();
    OXF::end();
}

// The real tick thread, whose calls the test can hold up as a loaded machine would.
class HeldTickThread {
public:
    static OMOSTimer* create(int32_t tickTime, OMOSTimerCallback callback, void* param)
    {
        s_callback = callback;
        s_param = param;
        return OMOSFactory::instance()->createOMOSTickTimer(tickTime, &HeldTickThread::tick, nullptr);
    }
    static void hold()
    {
        s_gate.notify([] { s_held = true; });
    }
    static void release()
    {
        s_gate.notify([] { s_held = false; });
    }
    // True once a call is held.
    static bool waitUntilHeld() { return s_holding.wait(); }

private:
    static void tick(void*)
    {
        bool held = false;
        s_gate.notify([&] { held = s_held; });
        if (held) {
            s_holding.set();
            s_gate.waitFor([] { return !s_held; });
        }
        s_callback(s_param);
    }

    static inline Condition s_gate;
    static inline Latch s_holding;
    static inline bool s_held = false;
    static inline OMOSTimerCallback s_callback = nullptr;
    static inline void* s_param = nullptr;
};

// A timeout scheduled while the tick thread is held up does not end when the owed ticks are made up: it lasts its
// delay, less the clock's resolution of one tick.
TEST(OMTimerManagerClock, ATimeoutScheduledWhileTheTicksAreHeldUpLastsItsDelay)
{
    using std::chrono::milliseconds;
    const int32_t tick = 10;
    const uint32_t delay = 50;
    ASSERT_EQ(OMTimerManager::instance(), nullptr);
    OXF::setEnding(false);
    ASSERT_TRUE(OXF::setTimerFactory(&HeldTickThread::create));
    ASSERT_TRUE(OXF::initialize(tick, 100, true));
    auto* active = new RecordingActive();
    ASSERT_TRUE(active->startBehavior());
    HeldTickThread::hold();
    ASSERT_TRUE(HeldTickThread::waitUntilHeld());
    // Held for four ticks and more: the clock owes them when the timeout is scheduled.
    std::this_thread::sleep_for(milliseconds(4 * tick + tick / 2));
    const auto scheduled = std::chrono::steady_clock::now();
    ASSERT_NE(active->scheduleTimeout(delay, "waiting"), nullptr);
    HeldTickThread::release();
    ASSERT_TRUE(active->waitUntil([](const std::vector<Taken>& taken) {
        return std::any_of(taken.begin(), taken.end(), [](const Taken& t) { return t.id == OMTimeoutEventId; });
    }));
    const auto lasted = std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - scheduled);
    EXPECT_GE(lasted.count(), static_cast<int64_t>(delay) - tick);
    EXPECT_EQ(timeoutsTaken(active), 1);
    active->destroyThread();
    OXF::end();
}

// A tick timer whose end takes a while, as the join of a tick thread does; it tells whether it was asked what it
// owes once its end had begun.
class SlowlyEndingTimer : public OMOSTimer {
public:
    struct Record {
        std::atomic<bool> ending{false};
        std::atomic<bool> askedWhileEnding{false};
        Latch endBegun;
        Latch mayEnd;
    };
    static OMOSTimer* create(int32_t, OMOSTimerCallback, void*) { return new SlowlyEndingTimer(); }
    ~SlowlyEndingTimer() override
    {
        s_record->ending = true;
        s_record->endBegun.set();
        s_record->mayEnd.wait();
    }
    void* getHandle() override { return this; }
    void setAffinity(uint64_t) override {}
    int64_t lateCalls() const override
    {
        if (s_record->ending)
            s_record->askedWhileEnding = true;
        return 0;
    }

    static inline Record* s_record = nullptr;
};

// The store ends while a reactive still runs (the framework's end closes it before it stops the reactives): a
// timeout scheduled while the tick timer is being deleted is kept and discarded with the store, and the timer is not
// asked what it owes once it is going.
TEST(OMTimerManagerClock, ATimeoutScheduledWhileTheTickTimerEndsLeavesTheTimerAlone)
{
    SlowlyEndingTimer::Record record;
    SlowlyEndingTimer::s_record = &record;
    ASSERT_EQ(OMTimerManager::instance(), nullptr);
    OXF::setEnding(false);
    ASSERT_TRUE(OXF::setTimerFactory(&SlowlyEndingTimer::create));
    OMTimerManager* manager = OMTimerManager::create(100, 100, true);
    ASSERT_NE(manager, nullptr);
    std::atomic<bool> scheduled{false};
    std::thread reactive([manager, &record, &scheduled] {
        if (record.endBegun.wait())
            scheduled = manager->schedule(new OMTimeout(nullptr, 50));
        record.mayEnd.set();
    });
    OMTimerManager::cleanup();
    reactive.join();
    SlowlyEndingTimer::s_record = nullptr;
    EXPECT_TRUE(scheduled);
    EXPECT_FALSE(record.askedWhileEnding);
    OXF::end();
}

} // namespace
