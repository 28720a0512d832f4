/*
 * Drives a scripted statechart through its life: default entry, events taken directly or through a
 * thread's queue, completion transitions, termination and destruction. Each test plugs lambdas
 * into the reactive and then reads what it recorded. The first tests run wholly on the calling
 * thread; the later ones use a host active object, often started late so that the queue's content
 * is known beforehand. Results written on the host's thread are read after drain or a latch, which
 * gives the order between the two threads.
 */
#include "FrameworkTestSupport.h"

#include "framework/OMNullEvent.h"
#include "framework/OMProtected.h"
#include "framework/OMTimeout.h"
#include "framework/OMTimerManager.h"

#include <string>
#include <utility>

using namespace fwtest;

namespace {

// A statechart whose default entry and event processing are given by the test.
class ScriptedReactive : public DeletionSignal, public OMReactive {
public:
    // Without a thread the reactive belongs to the main thread. DeletionSignal is the first base,
    // so it is destroyed last, after the OMReactive part is gone.
    explicit ScriptedReactive(IOxfActive* thread = nullptr, Latch* deleted = nullptr)
        : DeletionSignal(deleted), OMReactive(thread)
    {
    }

    void enterDefaultState() override
    {
        ++defaultEntries;
        if (onDefault)
            onDefault(this);
    }
    // processEvent has no parameter, so the script is handed the current event. With no script,
    // every event counts as consumed.
    TakeEventStatus processEvent() override { return onEvent ? onEvent(this, getCurrentEvent()) : Consumed; }
    void handleNotConsumed(IOxfEvent* event, NotConsumedReason reason) override
    {
        // Keeps the id and not the pointer, since a queued event is freed after it has been
        // reported.
        notConsumed.emplace_back(event->getId(), reason);
    }

    std::function<void(ScriptedReactive*)> onDefault;
    std::function<TakeEventStatus(ScriptedReactive*, IOxfEvent*)> onEvent;
    int defaultEntries = 0;
    std::vector<std::pair<IOxfEvent::ID, NotConsumedReason>> notConsumed;
};

// Restores the process-wide null-step limit.
class MaxNullStepsScope {
public:
    // The old limit is read in the initializer, before the body overwrites it; the destructor puts
    // it back even when a failed assertion leaves the test early.
    explicit MaxNullStepsScope(int value) : m_saved(OMReactive::getMaxNullSteps())
    {
        OMReactive::setMaxNullSteps(value);
    }
    ~MaxNullStepsScope() { OMReactive::setMaxNullSteps(m_saved); }

private:
    int m_saved;
};

using ReactiveOnThread = ManualClockFramework;

TEST(OMReactive, SendingNoEventFails)
{
    ScriptedReactive reactive;
    EXPECT_FALSE(reactive.send(nullptr));
    EXPECT_NE(reactive.getActiveContext(), nullptr);
    EXPECT_EQ(reactive.getActiveContext(), OXF::getTheMainThread(false));
}

TEST(OMReactive, NullConfigurationCountStaysWithinItsRange)
{
    ScriptedReactive reactive;
    testing::internal::CaptureStderr();
    reactive.popNullConfig();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "underflow in OMReactive less then 0 Null Configs\n");

    // The refused pop above must have left the count at 0. Had it wrapped round, these pushes
    // would not fit: 65535 are accepted, and the next one is reported as overflow.
    for (int i = 0; i < 65535; ++i)
        reactive.pushNullConfig();
    testing::internal::CaptureStderr();
    reactive.pushNullConfig();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "overflow in OMReactive too many active Null Configs\n");

    testing::internal::CaptureStderr();
    // Exactly 65535 silent pops show that the refused push was not counted; the one after them
    // underflows again.
    for (int i = 0; i < 65535; ++i)
        reactive.popNullConfig();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    testing::internal::CaptureStderr();
    reactive.popNullConfig();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "underflow in OMReactive less then 0 Null Configs\n");
}

TEST(OMReactive, RunawayCompletionTransitionsAreCutAtTheLimit)
{
    struct Case {
        int maxNullSteps;
        int expectedSteps;
        const char* message;
    };
    // A positive limit cuts the loop after that many null steps. Zero and negative values mean no
    // limit, so the script runs to its own end at 300 and nothing is printed.
    const Case cases[] = {
        {100, 100, "Exception - Infinite Loop of null transitions found\n"},
        {5, 5, "Exception - Infinite Loop of null transitions found\n"},
        {0, 300, ""},
        {-1, 300, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxNullSteps);
        MaxNullStepsScope limit(c.maxNullSteps);
        int steps = 0;
        ScriptedReactive reactive;
        // Event 1 enables a completion transition that keeps re-enabling itself; without a limit
        // the statechart leaves the loop by itself after 300 steps.
        reactive.onEvent = [&steps](ScriptedReactive* self, IOxfEvent* event) {
            // With limit 5, event 1 pushes the configuration and is not counted as a step. Null
            // events then raise steps to 5, the message appears and the pop at 300 is never
            // reached.
            if (event->getId() == 1) {
                self->pushNullConfig();
            } else if (event->getId() == OMNullEventId && ++steps == 300) {
                self->popNullConfig();
            }
            return IOxfReactive::Consumed;
        };
        // Lives on the stack and is read again after the call: takeEventDirect does not free the
        // event it is given.
        OMEvent trigger(1);
        testing::internal::CaptureStderr();
        reactive.takeEventDirect(&trigger);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
        EXPECT_EQ(steps, c.expectedSteps);
        EXPECT_TRUE(trigger.isSynchronous());
        EXPECT_EQ(reactive.getCurrentEvent(), nullptr);
        // No null configuration is left active.
        testing::internal::CaptureStderr();
        // Matters most for the cut-off cases, where the script never popped its own configuration:
        // the underflow shows that the reactive dropped it when it gave up.
        reactive.popNullConfig();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "underflow in OMReactive less then 0 Null Configs\n");
    }
}

TEST(OMReactive, EventArrivingWhileBusyIsReportedAndNotTaken)
{
    ScriptedReactive reactive;
    OMEvent inner(2);
    // Starts as the opposite of the expected result, so the check also fails if the inner call is
    // never made.
    IOxfReactive::TakeEventStatus innerStatus = IOxfReactive::Consumed;
    reactive.onEvent = [&](ScriptedReactive* self, IOxfEvent* event) {
        // The nested call comes back at once with NotConsumed and reports ReactiveBusy. Event 2 is
        // not queued for later, and the outer event is still consumed.
        if (event->getId() == 1)
            innerStatus = self->takeEvent(&inner);
        return IOxfReactive::Consumed;
    };
    OMEvent outer(1);
    EXPECT_EQ(reactive.takeEvent(&outer), IOxfReactive::Consumed);
    EXPECT_EQ(innerStatus, IOxfReactive::NotConsumed);
    ASSERT_EQ(reactive.notConsumed.size(), 1u);
    EXPECT_EQ(reactive.notConsumed[0], std::make_pair(IOxfEvent::ID(2), OMReactive::ReactiveBusy));
}

TEST(OMReactive, DirectEventReachingTerminateDeletesTheReactive)
{
    Latch deleted;
    // Must be on the heap, because takeEventDirect deletes it once the script has marked it
    // terminated. The pointer is dead after that call.
    auto* reactive = new ScriptedReactive(nullptr, &deleted);
    reactive->onEvent = [](ScriptedReactive* self, IOxfEvent*) {
        self->markTerminated();
        return IOxfReactive::Consumed;
    };
    OMEvent event(1);
    reactive->takeEventDirect(&event);
    // Tested without waiting: the deletion has to happen on this thread, before takeEventDirect
    // returns.
    EXPECT_TRUE(deleted.isSet());
}

TEST(OMReactive, CancelTimeoutClearsTheMemberAndSchedulingNeedsATimerManager)
{
    ASSERT_EQ(OMTimerManager::instance(), nullptr);
    ScriptedReactive reactive;
    EXPECT_EQ(reactive.scheduleTimeout(100, "state"), nullptr);
    IOxfTimeout* none = nullptr;
    // Both forms of nothing are accepted: a member that is null, and no member at all.
    OMReactive::cancelTimeout(&none);
    OMReactive::cancelTimeout(nullptr);
    auto* timeout = new OMTimeout(&reactive, 100);
    IOxfTimeout* member = timeout;
    // Takes the member's address so that it can null it. The timeout is marked as cancelled but
    // not freed here, hence the second pointer, used for the check and the delete.
    OMReactive::cancelTimeout(&member);
    EXPECT_EQ(member, nullptr);
    EXPECT_TRUE(timeout->isCanceled());
    delete timeout;
}

TEST_F(ReactiveOnThread, SendToReactiveUnderDestructionFreesTheEvent)
{
    auto* host = new RecordingActive();
    Latch deleted;
    auto* reactive = new ScriptedReactive(host, &deleted);
    ASSERT_TRUE(reactive->startBehavior());
    int before = CountedEvent::alive();
    // The host's loop has not started, so the reactive still exists for the checks that follow.
    // Once the host runs, it may be deleted at any moment.
    reactive->destroy();
    EXPECT_TRUE(reactive->isUnderDestruction());
    // The event belongs to send even when send refuses it: the caller gets false and must not free
    // it.
    EXPECT_FALSE(reactive->send(new CountedEvent()));
    EXPECT_EQ(CountedEvent::alive(), before);
    EXPECT_FALSE(reactive->startBehavior());
    ASSERT_TRUE(host->startBehavior());
    EXPECT_TRUE(deleted.wait());
}

TEST_F(ReactiveOnThread, DefaultCompletionTransitionRunsOnTheReactivesThread)
{
    auto* host = new RecordingActive();
    ScriptedReactive reactive(host);
    std::vector<OMOSThreadId> nullRuns;
    // Default entry runs inside startBehavior on the calling thread, but the completion transition
    // it enables has to wait for the host's loop.
    reactive.onDefault = [](ScriptedReactive* self) { self->pushNullConfig(); };
    reactive.onEvent = [&nullRuns](ScriptedReactive* self, IOxfEvent* event) {
        if (event->getId() == OMNullEventId) {
            nullRuns.push_back(OMOSFactory::instance()->getCurrentThreadId());
            self->popNullConfig();
        }
        return IOxfReactive::Consumed;
    };
    ASSERT_TRUE(reactive.startBehavior());
    // A second start succeeds without entering the default state again.
    ASSERT_TRUE(reactive.startBehavior());
    EXPECT_EQ(reactive.defaultEntries, 1);
    EXPECT_TRUE(reactive.isBehaviorStarted());
    EXPECT_TRUE(nullRuns.empty());
    ASSERT_TRUE(host->startBehavior());
    ASSERT_TRUE(drain(host));
    ASSERT_EQ(nullRuns.size(), 1u);
    EXPECT_EQ(nullRuns[0], host->getOsThreadId());
    // The reactive is a local that ends with this test while the host lives on, so it is detached
    // from the host first.
    reactive.setActiveContext(nullptr);
}

TEST_F(ReactiveOnThread, DestroyDropsTheEventsStillQueuedAndDeletesOnTheSecondPass)
{
    auto* host = new RecordingActive();
    Latch deleted;
    auto* reactive = new ScriptedReactive(host, &deleted);
    int delivered = 0;
    reactive->onEvent = [&delivered](ScriptedReactive*, IOxfEvent*) {
        ++delivered;
        return IOxfReactive::Consumed;
    };
    ASSERT_TRUE(reactive->startBehavior());
    int before = CountedEvent::alive();
    ASSERT_TRUE(reactive->send(new CountedEvent(0, 1)));
    ASSERT_TRUE(reactive->send(new CountedEvent(0, 2)));
    // Both events are still queued at this point because the host starts afterwards. Starting it
    // earlier would let some be delivered and make the count depend on timing.
    reactive->destroy();
    ASSERT_TRUE(host->startBehavior());
    ASSERT_TRUE(deleted.wait());
    // The latch tells only of the deletion; the drain lets the host finish its queue before the
    // counts are read.
    ASSERT_TRUE(drain(host));
    EXPECT_EQ(delivered, 0);
    EXPECT_EQ(CountedEvent::alive(), before);
}

TEST_F(ReactiveOnThread, EventTheStatechartDoesNotConsumeIsReportedThenFreed)
{
    auto* host = new RecordingActive();
    ASSERT_TRUE(host->startBehavior());
    ScriptedReactive reactive(host);
    reactive.onEvent = [](ScriptedReactive*, IOxfEvent*) { return IOxfReactive::NotConsumed; };
    int before = CountedEvent::alive();
    ASSERT_TRUE(reactive.send(new CountedEvent()));
    ASSERT_TRUE(drain(host));
    ASSERT_EQ(reactive.notConsumed.size(), 1u);
    // Unlike ReactiveBusy, this reason means that the event did reach the statechart, which turned
    // it down.
    EXPECT_EQ(reactive.notConsumed[0], std::make_pair(CountedEvent::Id, OMReactive::StatechartNotConsumed));
    EXPECT_EQ(CountedEvent::alive(), before);
    reactive.setActiveContext(nullptr);
}

TEST_F(ReactiveOnThread, DefaultEntryEndingAtTerminationDestroysTheReactive)
{
    auto* host = new RecordingActive();
    Latch deleted;
    auto* reactive = new ScriptedReactive(host, &deleted);
    reactive->onDefault = [](ScriptedReactive* self) { self->markTerminated(); };
    // Termination during default entry makes the start fail, although the object was new. From
    // here on the test leaves the pointer alone and watches the latch.
    EXPECT_FALSE(reactive->startBehavior());
    ASSERT_TRUE(host->startBehavior());
    EXPECT_TRUE(deleted.wait());
}

TEST_F(ReactiveOnThread, GuardIsHeldOnlyWhileAnEventIsProcessed)
{
    auto* host = new RecordingActive();
    ASSERT_TRUE(host->startBehavior());
    // Declared before the reactive, so it is destroyed after the reactive that points to it.
    OMProtected guard;
    ScriptedReactive reactive(host);
    reactive.setGuard(&guard);
    EXPECT_EQ(reactive.getGuard(), &guard);
    int processed = 0;
    reactive.onEvent = [&processed](ScriptedReactive*, IOxfEvent*) {
        ++processed;
        return IOxfReactive::Consumed;
    };
    guard.lock();
    ASSERT_TRUE(reactive.send(new OMEvent(1)));
    // Has to come before the drain, which would otherwise wait for a loop that is itself waiting
    // for the guard.
    guard.unlock();
    ASSERT_TRUE(drain(host));
    EXPECT_EQ(processed, 1);
    // Released after processing: this thread can take it.
    guard.lock();
    guard.unlock();
    reactive.setActiveContext(nullptr);
}

TEST_F(ReactiveOnThread, ActiveObjectReachingTerminateIsDestroyedByItsOwnLoop)
{
    // Counted before the object is created, as the baseline for both checks: one thread more while
    // it runs, none once it has ended.
    int before = countThreads();
    Latch deleted;
    auto* active = new RecordingActive(100, true, &deleted);
    active->setOnEvent([](RecordingActive* self, IOxfEvent* event) {
        if (event->getId() == CountedEvent::Id)
            self->markTerminated();
    });
    ASSERT_TRUE(active->startBehavior());
    EXPECT_EQ(countThreads(), before + 1);
    ASSERT_TRUE(active->send(new CountedEvent()));
    // The latch belongs to the test and outlives the object, which must not be used any more after
    // the event has been sent.
    ASSERT_TRUE(deleted.wait());
    // The handle closer joins the ended thread.
    EXPECT_TRUE(waitForThreadCount(before));
}

} // namespace
