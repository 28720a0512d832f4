// Events per second through one active object's queue (posted from one thread, dispatched on the
// object's own thread, round trip of a batch), against a plain std::mutex + std::condition_variable
// queue doing the same work, measured in the same run; the ratio is printed at the end.
#include "framework/OMEvent.h"
#include "framework/OMReactive.h"
#include "framework/OMThread.h"
#include "framework/OXF.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>

namespace {

const int BatchSize = 10000;

// Counts what is taken and wakes the poster when a whole batch has been taken.
class BatchCounter {
public:
    // Called between batches, when the consumer is idle.
    void expect(int count)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_taken.store(0);
        m_expected.store(count);
        m_done = false;
    }
    void take()
    {
        if (m_taken.fetch_add(1) + 1 != m_expected.load())
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_done = true;
        m_finished.notify_all();
    }
    void wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_finished.wait(lock, [this] { return m_done; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_finished;
    std::atomic<int> m_taken{0};
    std::atomic<int> m_expected{0};
    bool m_done = false;
};

class BenchEvent : public OMEvent {
public:
    BenchEvent() : OMEvent(1) {}
};

// An active object that only counts its events.
class CountingActive : public OMThread, public OMReactive {
public:
    CountingActive() : OMThread("CountingActive"), OMReactive() { setThread(this, true); }
    bool startBehavior() override
    {
        bool started = OMReactive::startBehavior();
        start();
        return started;
    }
    TakeEventStatus processEvent() override
    {
        counter.take();
        return Consumed;
    }
    BatchCounter counter;
};

// The same work on a plain queue: one consumer thread, heap events, a virtual call per event.
class PlainEvent {
public:
    virtual ~PlainEvent() = default;
    virtual void process(BatchCounter& counter) { counter.take(); }
};

class PlainQueue {
public:
    PlainQueue() : m_consumer([this] { run(); }) {}
    ~PlainQueue()
    {
        put(nullptr);
        m_consumer.join();
    }
    void put(PlainEvent* event)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_items.push_back(event);
        }
        m_notEmpty.notify_one();
    }
    BatchCounter counter;

private:
    void run()
    {
        for (;;) {
            PlainEvent* event = nullptr;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_notEmpty.wait(lock, [this] { return !m_items.empty(); });
                event = m_items.front();
                m_items.pop_front();
            }
            if (event == nullptr)
                return;
            event->process(counter);
            delete event;
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_notEmpty;
    std::deque<PlainEvent*> m_items;
    std::thread m_consumer;
};

// Events and seconds of every measured batch, per kind.
struct Throughput {
    double events = 0;
    double seconds = 0;
    double rate() const { return seconds > 0 ? events / seconds : 0; }
};
Throughput g_framework;
Throughput g_plain;

template <class Post, class Wait>
void measureBatches(benchmark::State& state, Throughput& total, BatchCounter& counter, Post post, Wait wait)
{
    for (auto _ : state) {
        counter.expect(BatchSize);
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < BatchSize; ++i)
            post();
        wait();
        total.events += BatchSize;
        total.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.SetItemsProcessed(state.iterations() * BatchSize);
}

void BM_ActiveObjectQueue(benchmark::State& state)
{
    auto* active = new CountingActive();
    active->startBehavior();
    measureBatches(
        state, g_framework, active->counter, [active] { active->send(new BenchEvent()); },
        [active] { active->counter.wait(); });
    active->destroy();
}

void BM_MutexConditionVariableQueue(benchmark::State& state)
{
    PlainQueue queue;
    measureBatches(
        state, g_plain, queue.counter, [&queue] { queue.put(new PlainEvent()); }, [&queue] { queue.counter.wait(); });
}

BENCHMARK(BM_ActiveObjectQueue)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MutexConditionVariableQueue)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    OXF::initialize(100, 100, true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    OXF::end();
    if (g_framework.rate() > 0 && g_plain.rate() > 0) {
        std::printf("active object queue: %.0f events/s; std::mutex + std::condition_variable queue: %.0f events/s; "
                    "ratio (framework / baseline): %.2f\n",
                    g_framework.rate(), g_plain.rate(), g_framework.rate() / g_plain.rate());
    }
    return 0;
}
