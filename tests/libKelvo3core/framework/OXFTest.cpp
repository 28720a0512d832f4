#include "FrameworkTestSupport.h"

#include "framework/OMHandleCloser.h"
#include "framework/OMMainThread.h"
#include "framework/OMProtected.h"
#include "framework/OMResourceGuard.h"
#include "framework/OMThreadManager.h"
#include "framework/OMTimeout.h"
#include "framework/OMTimerManager.h"
#include "framework/ScopeOMProtected.h"

#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

using namespace fwtest;

namespace {

TEST(OXF, InitializeBringsTheFrameworkUpAndEndLeavesNoThreadBehind)
{
    const int before = countThreads();
    ASSERT_TRUE(OXF::initialize(100, 100, true));
    // The tick thread and the handle closer's thread.
    EXPECT_EQ(countThreads(), before + 2);
    ASSERT_NE(OMTimerManager::instance(), nullptr);
    ASSERT_NE(OMHandleCloser::instance(), nullptr);
    OMThread* mainThread = OXF::getTheMainThread(false);
    ASSERT_NE(mainThread, nullptr);
    EXPECT_TRUE(mainThread->isMyThread());

    // An active object that ends by itself, one left running, and a timeout on the real clock.
    Latch firstDeleted, secondDeleted;
    auto* first = new RecordingActive(100, true, &firstDeleted);
    auto* second = new RecordingActive(100, true, &secondDeleted);
    ASSERT_TRUE(first->startBehavior());
    ASSERT_TRUE(second->startBehavior());
    ASSERT_NE(second->scheduleTimeout(100, nullptr), nullptr);
    ASSERT_TRUE(second->waitForCount(1));
    EXPECT_EQ(second->taken()[0].id, OMTimeoutEventId);
    ASSERT_NE(second->scheduleTimeout(60000, nullptr), nullptr);
    ASSERT_TRUE(first->send(new CountedEvent()));
    ASSERT_TRUE(first->waitForCount(1));
    first->destroy();
    ASSERT_TRUE(firstDeleted.wait());

    OXF::end();
    EXPECT_TRUE(secondDeleted.isSet());
    EXPECT_EQ(OMTimerManager::instance(), nullptr);
    EXPECT_EQ(OMHandleCloser::instance(), nullptr);
    EXPECT_EQ(OXF::getTheMainThread(false), nullptr);
    EXPECT_TRUE(waitForThreadCount(before));
    EXPECT_EQ(countThreads(), before);
}

// Every free block of the timeout pool taken, so that the next timeout makes the pool grow: the first growth is held
// on the thread that asks for it until the latch is set (that thread has found the timer manager by then).
class HeldTimeoutPoolGrowth {
public:
    explicit HeldTimeoutPoolGrowth(Latch* release) : m_release(release)
    {
        OMTimeout::Pool& pool = OMTimeout::getPool();
        while (pool.countFree() > 0)
            m_taken.push_back(pool.getMemory(sizeof(OMTimeout)));
        s_held = this;
        pool.setAllocationHook(&HeldTimeoutPoolGrowth::grow);
    }
    ~HeldTimeoutPoolGrowth()
    {
        OMTimeout::Pool& pool = OMTimeout::getPool();
        pool.setAllocationHook(nullptr);
        s_held = nullptr;
        for (void* block : m_taken)
            pool.returnMemory(block, sizeof(OMTimeout));
    }
    bool waitUntilHeld() { return m_holding.wait(); }

private:
    static void* grow(int32_t count)
    {
        HeldTimeoutPoolGrowth* held = s_held;
        if (held != nullptr && !held->m_holding.isSet()) {
            held->m_holding.set();
            held->m_release->wait();
        }
        return OMGetMemory(static_cast<std::size_t>(count) * sizeof(OMTimeout));
    }

    Latch* m_release;
    Latch m_holding;
    std::vector<void*> m_taken;
    static inline HeldTimeoutPoolGrowth* s_held = nullptr;
};

// An active object that tells when its thread's end event is queued.
class EndWatchingActive : public RecordingActive {
public:
    EndWatchingActive(Latch* endQueued, Latch* deleted) : RecordingActive(100, true, deleted), m_endQueued(endQueued) {}
    bool queue(IOxfEvent* event, const IOxfEventGenerationParams& params) override
    {
        if (event->getId() == OMEndThreadEventId)
            m_endQueued->set();
        return OMThread::queue(event, params);
    }

private:
    Latch* m_endQueued;
};

// A reactive that found the timer manager before the framework's end and schedules its timeout once the end stops
// the reactives: the store is closed by then, but still there, and refuses it.
TEST(OXF, ATimeoutScheduledWhileTheEndStopsTheReactivesIsRefused)
{
    ASSERT_TRUE(OXF::setTimerFactory(&ManualClock::create));
    ASSERT_TRUE(OXF::initialize(100, 100, true));
    Latch endQueued, deleted;
    std::atomic<bool> refused{false};
    auto* active = new EndWatchingActive(&endQueued, &deleted);
    active->setOnEvent(
        [&refused](RecordingActive* self, IOxfEvent*) { refused = self->scheduleTimeout(1000, nullptr) == nullptr; });
    ASSERT_TRUE(active->startBehavior());
    {
        HeldTimeoutPoolGrowth held(&endQueued);
        ASSERT_TRUE(active->send(new CountedEvent()));
        ASSERT_TRUE(held.waitUntilHeld());
        OXF::end();
    }
    EXPECT_TRUE(deleted.isSet());
    EXPECT_TRUE(refused);
    EXPECT_EQ(OMTimerManager::instance(), nullptr);
}

TEST(OXF, ProcessEndsCleanlyWithoutAnExplicitEnd)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            OXF::initialize(100, 100, true);
            auto* active = new RecordingActive();
            active->startBehavior();
            active->scheduleTimeout(60000, nullptr);
            active->send(new CountedEvent());
            active->waitForCount(1);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST(OXF, TerminateProcessEndsAtOnceWithTheExitCode)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            OXF::initialize(100, 100, true);
            OXF::terminateProcess(3);
        },
        testing::ExitedWithCode(3), "");
}

TEST(OXF, SecondInitializeKeepsTheRunningTimerManager)
{
    ASSERT_TRUE(OXF::setTimerFactory(&ManualClock::create));
    ASSERT_TRUE(OXF::initialize(100, 100, true));
    OMTimerManager* first = OMTimerManager::instance();
    OMHandleCloser* closer = OMHandleCloser::instance();
    ASSERT_TRUE(OXF::initialize(50, 10, true));
    EXPECT_EQ(OMTimerManager::instance(), first);
    EXPECT_EQ(OMHandleCloser::instance(), closer);
    // The timer factory is fixed by the first initialisation.
    EXPECT_FALSE(OXF::setTimerFactory(&ManualClock::create));
    OXF::end();
}

TEST(OXF, ZeroTickAndZeroMaximumStandForTheApplicationsValues)
{
    struct Case {
        int32_t tick;
        int32_t maximum;
    };
    for (const Case& c : {Case{0, 0}, Case{100, 100}, Case{0, 100}, Case{100, 0}}) {
        SCOPED_TRACE(testing::Message() << c.tick << "," << c.maximum);
        ASSERT_TRUE(OXF::setTimerFactory(&ManualClock::create));
        ASSERT_TRUE(OXF::initialize(c.tick, c.maximum, true));
        EXPECT_EQ(ManualClock::tickTime(), 100);
        auto* active = new RecordingActive();
        ASSERT_TRUE(active->startBehavior());
        for (int i = 0; i < 99; ++i)
            ASSERT_NE(active->scheduleTimeout(1000, nullptr), nullptr);
        testing::internal::CaptureStderr();
        EXPECT_EQ(active->scheduleTimeout(1000, nullptr), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Could not create timeout. It is lost\n");
        OXF::end();
    }
}

TEST(OXF, InstallersTakeOnlyTheFirstValue)
{
    // Starts from nothing installed.
    OXF::end();
    ASSERT_TRUE(OXF::setTimerFactory(nullptr));
    EXPECT_FALSE(OXF::setTimerFactory(&ManualClock::create));

    OMMainThread own;
    OMMainThread other;
    EXPECT_TRUE(OXF::setTheMainThread(&own));
    EXPECT_FALSE(OXF::setTheMainThread(&other));
    EXPECT_EQ(OXF::getTheMainThread(true), &own);

    // The first allocation installs the built-in memory manager.
    void* block = OMGetMemory(8);
    OMReturnMemory(block, 8);
    OMMemoryManager manager;
    EXPECT_FALSE(OXF::setMemoryManager(&manager));
    OXF::end();
    EXPECT_EQ(OXF::getTheMainThread(false), nullptr);
}

TEST(OXF, CleanupStopsAndDestroysEveryThread)
{
    const int before = countThreads();
    ASSERT_TRUE(OXF::initialize(100, 100, true));
    Latch deleted[3];
    for (Latch& latch : deleted) {
        auto* active = new RecordingActive(100, true, &latch);
        ASSERT_TRUE(active->startBehavior());
    }
    // One that never started.
    Latch neverStartedDeleted;
    new RecordingActive(100, true, &neverStartedDeleted);
    OXF::cleanup();
    for (Latch& latch : deleted)
        EXPECT_TRUE(latch.isSet());
    EXPECT_TRUE(neverStartedDeleted.isSet());
    EXPECT_TRUE(waitForThreadCount(before));
}

TEST(OXF, MainThreadLoopRunsOnAThreadOfItsOwnWhenForked)
{
    const int before = countThreads();
    ASSERT_TRUE(OXF::setTimerFactory(&ManualClock::create));
    ASSERT_TRUE(OXF::initialize(100, 100, true));
    class OnMain : public OMReactive {
    public:
        TakeEventStatus processEvent() override
        {
            m_condition.notify([this] { thread = OMOSFactory::instance()->getCurrentThreadId(); });
            return Consumed;
        }
        bool waitForEvent()
        {
            return m_condition.waitFor([this] { return thread != 0; });
        }
        OMOSThreadId thread = 0;

    private:
        Condition m_condition;
    } onMain;
    OXF::start(true);
    ASSERT_TRUE(onMain.send(new OMEvent(1)));
    ASSERT_TRUE(onMain.waitForEvent());
    EXPECT_NE(onMain.thread, OMOSFactory::instance()->getCurrentThreadId());
    EXPECT_EQ(onMain.thread, OXF::getTheMainThread(false)->getOsThreadId());
    onMain.setActiveContext(nullptr);
    OXF::end();
    EXPECT_TRUE(waitForThreadCount(before));
}

TEST(OXF, DelayWithoutTimerManagerSleepsOnTheSystemClock)
{
    ASSERT_EQ(OMTimerManager::instance(), nullptr);
    OXF::delay(1);
    OXF::delay(0);
}

TEST(OMProtected, LocksRecursivelyAndCopiesGetTheirOwnMutex)
{
    OMProtected guard;
    EXPECT_TRUE(guard.hasMutex());
    EXPECT_EQ(guard.getGuard(), &guard);
    guard.lock();
    guard.lock();
    guard.unlock();
    OMProtected copy(guard);
    EXPECT_TRUE(copy.hasMutex());
    // The copy's mutex is free although the original is held.
    std::thread other([&copy] {
        copy.lock();
        copy.unlock();
    });
    other.join();
    guard.unlock();

    OMProtected none(false);
    EXPECT_FALSE(none.hasMutex());
    none.lock();
    none.unlock();
    OMProtected noneCopy(none);
    EXPECT_FALSE(noneCopy.hasMutex());
    none.initializeMutex();
    EXPECT_TRUE(none.hasMutex());
    none.deleteMutex();
    EXPECT_FALSE(none.hasMutex());
}

TEST(ScopeOMProtected, UnlocksOnceAndToleratesNoObject)
{
    ScopeOMProtected empty(nullptr);
    empty.lock();
    empty.unlock();
    empty.unlock();

    OMProtected guard;
    {
        ScopeOMProtected scope(&guard);
        scope.lock();
        scope.unlock();
        scope.unlock();
        scope.lock();
        // Released by the destructor.
    }
    {
        OMResourceGuard<OMProtected> held(&guard);
    }
    std::thread other([&guard] {
        ScopeOMProtected scope(&guard);
        scope.lock();
    });
    other.join();
}

} // namespace
