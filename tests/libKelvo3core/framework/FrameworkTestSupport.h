// Helpers of the framework tests: counted events, a recording active object, a hand-driven clock
// for the timer manager, and condition waits with a generous bound.
#pragma once

#include "framework/IOxfReactive.h"
#include "framework/OMEvent.h"
#include "framework/OMOSFactory.h"
#include "framework/OMOSTimer.h"
#include "framework/OMReactive.h"
#include "framework/OMThread.h"
#include "framework/OXF.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace fwtest {

const std::chrono::seconds WaitLimit(20);

// Waits (bounded) until the predicate holds, re-checking whenever notified.
class Condition {
public:
    void notify(const std::function<void()>& change = nullptr)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (change)
            change();
        m_changed.notify_all();
    }
    bool waitFor(const std::function<bool()>& predicate)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, WaitLimit, predicate);
    }
    std::mutex& mutex() { return m_mutex; }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
};

// A one-shot signal.
class Latch {
public:
    void set()
    {
        m_condition.notify([this] { m_set = true; });
    }
    bool wait()
    {
        return m_condition.waitFor([this] { return m_set; });
    }
    bool isSet()
    {
        std::lock_guard<std::mutex> lock(m_condition.mutex());
        return m_set;
    }

private:
    Condition m_condition;
    bool m_set = false;
};

// An event whose constructions and destructions are counted.
class CountedEvent : public OMEvent {
public:
    static constexpr ID Id = 100;

    explicit CountedEvent(int sender = 0, int sequence = 0, ID id = Id)
        : OMEvent(0), m_sender(sender), m_sequence(sequence)
    {
        setId(id);
        ++constructed();
    }
    ~CountedEvent() override { ++destroyed(); }
    bool isTypeOf(ID id) const override { return id == Id; }

    int sender() const { return m_sender; }
    int sequence() const { return m_sequence; }

    static std::atomic<int>& constructed()
    {
        static std::atomic<int> count{0};
        return count;
    }
    static std::atomic<int>& destroyed()
    {
        static std::atomic<int> count{0};
        return count;
    }
    static int alive() { return constructed() - destroyed(); }

private:
    int m_sender;
    int m_sequence;
};

// An event that marks a point in a queue; not counted.
class MarkerEvent : public OMEvent {
public:
    static const ID Id = 999;
    explicit MarkerEvent(int serial) : OMEvent(Id), m_serial(serial) {}
    int serial() const { return m_serial; }

private:
    int m_serial;
};

// What a statechart took, on which thread.
struct Taken {
    IOxfEvent::ID id;
    int sender;
    int sequence;
    OMOSThreadId thread;
};

// Signals a latch when the object deriving from it has been destroyed entirely (as the first base,
// it is destroyed last).
class DeletionSignal {
public:
    explicit DeletionSignal(Latch* deleted) : m_deleted(deleted) {}
    ~DeletionSignal()
    {
        if (m_deleted != nullptr)
            m_deleted->set();
    }

private:
    Latch* m_deleted;
};

// An active object (its own thread) that records every event it takes and consumes it.
class RecordingActive : public DeletionSignal, public OMThread, public OMReactive {
public:
    explicit RecordingActive(int32_t queueSize = 100, bool growable = true, Latch* deleted = nullptr)
        : DeletionSignal(deleted), OMThread("RecordingActive", 0, 0, queueSize, growable), OMReactive()
    {
        setThread(this, true);
    }

    bool startBehavior() override
    {
        bool started = OMReactive::startBehavior();
        if (started)
            start();
        return started;
    }

    TakeEventStatus processEvent() override
    {
        IOxfEvent* event = getCurrentEvent();
        Taken taken{event->getId(), 0, 0, OMOSFactory::instance()->getCurrentThreadId()};
        if (auto* counted = dynamic_cast<CountedEvent*>(event)) {
            taken.sender = counted->sender();
            taken.sequence = counted->sequence();
        } else if (auto* marker = dynamic_cast<MarkerEvent*>(event)) {
            taken.sequence = marker->serial();
        }
        m_condition.notify([&] { m_taken.push_back(taken); });
        if (m_onEvent)
            m_onEvent(this, event);
        return Consumed;
    }

    bool waitForCount(std::size_t count)
    {
        return m_condition.waitFor([&] { return m_taken.size() >= count; });
    }
    bool waitUntil(const std::function<bool(const std::vector<Taken>&)>& done)
    {
        return m_condition.waitFor([&] { return done(m_taken); });
    }
    std::vector<Taken> taken()
    {
        std::lock_guard<std::mutex> lock(m_condition.mutex());
        return m_taken;
    }
    // Runs on the object's thread for every event, after it has been recorded.
    void setOnEvent(std::function<void(RecordingActive*, IOxfEvent*)> onEvent) { m_onEvent = std::move(onEvent); }

private:
    Condition m_condition;
    std::vector<Taken> m_taken;
    std::function<void(RecordingActive*, IOxfEvent*)> m_onEvent;
};

// Sends a marker event and waits until the object has taken it: everything queued before has been
// dispatched by then.
inline bool drain(RecordingActive* active)
{
    static std::atomic<int> serial{0};
    const int marker = ++serial;
    if (!active->send(new MarkerEvent(marker)))
        return false;
    return active->waitUntil([marker](const std::vector<Taken>& taken) {
        for (const Taken& t : taken) {
            if (t.id == MarkerEvent::Id && t.sequence == marker)
                return true;
        }
        return false;
    });
}

// A timer without a thread: tests advance the timer manager's clock by calling tick().
class ManualClock : public OMOSTimer {
public:
    static OMOSTimer* create(int32_t tickTime, OMOSTimerCallback callback, void* param)
    {
        s_tickTime = tickTime;
        s_callback = callback;
        s_param = param;
        return new ManualClock();
    }
    ~ManualClock() override
    {
        s_late = 0;
        s_callback = nullptr;
        s_param = nullptr;
    }
    static void tick()
    {
        ASSERT_NE(s_callback, nullptr);
        s_callback(s_param);
    }
    static int32_t tickTime() { return s_tickTime; }
    // The ticks the clock tells as owed, as a held-up tick thread would.
    static void setLate(int64_t late) { s_late = late; }

    void* getHandle() override { return this; }
    void setAffinity(uint64_t) override {}
    int64_t lateCalls() const override { return s_late; }

private:
    static inline int64_t s_late = 0;
    static inline OMOSTimerCallback s_callback = nullptr;
    static inline void* s_param = nullptr;
    static inline int32_t s_tickTime = 0;
};

// The framework brought up with a hand-driven clock, ended after each test.
class ManualClockFramework : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OXF::setTimerFactory(&ManualClock::create));
        ASSERT_TRUE(OXF::initialize(100, 100, true));
    }
    void TearDown() override { OXF::end(); }
};

// Number of threads of this process.
// The threads of the process. A thread checker's runtime starts a thread of its own along with the
// process's first thread: one thread is started and ended here first, so that a count taken before the
// code under test starts its threads sees that thread as well as one taken after.
inline int listedThreads()
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        (void)entry;
        ++count;
    }
    return count;
}

inline int countThreads()
{
    static const bool firstThreadStarted = [] {
        const int listedBefore = listedThreads();
        std::thread([] {}).join();
        // A joined thread may stay listed for a moment: wait until it is gone, so that it is not counted.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (listedThreads() > listedBefore && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        return true;
    }();
    (void)firstThreadStarted;
    return listedThreads();
}

// Polls predicate until it holds; false when it has not within the wait limit.
inline bool waitUntil(const std::function<bool()>& predicate)
{
    const auto deadline = std::chrono::steady_clock::now() + WaitLimit;
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

inline bool waitForThreadCount(int expected)
{
    auto deadline = std::chrono::steady_clock::now() + WaitLimit;
    while (countThreads() != expected) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}

} // namespace fwtest
