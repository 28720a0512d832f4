// Events per second through one active object's queue (posted from one thread, dispatched on the
// object's own thread, round trip of a batch), against two plain std::mutex +
// std::condition_variable queues doing the same work with one consumer thread and a virtual call
// per event: a fixed ring of preallocated events (no allocation at all, one lock per put and per
// take) and a deque of heap events. The sides are measured in the same run and interleaved: every
// iteration runs one batch of each, in a rotating order, so a change in machine load hits all of
// them alike. The producer and the consumers are pinned to two distinct CPUs when the process may
// use two (the two that were idlest just before the run). The ratios are printed at the end: over the whole run and the median of the iterations.
#include "framework/OMEvent.h"
#include "framework/OMReactive.h"
#include "framework/OMThread.h"
#include "framework/OXF.h"

#include <benchmark/benchmark.h>

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace {

const int BatchSize = 10000;

// The CPUs the producer and the consumers run on (-1: not pinned).
struct Placement {
    int producer = -1;
    int consumer = -1;
};

// Idle time of every CPU so far, from /proc/stat (empty when unreadable).
std::vector<long long> idleTimes()
{
    std::vector<long long> idle;
    std::FILE* file = std::fopen("/proc/stat", "r");
    if (file == nullptr)
        return idle;
    char line[512];
    while (std::fgets(line, sizeof(line), file) != nullptr) {
        int cpu = 0;
        long long user = 0, nice = 0, system = 0, idleTime = 0;
        if (std::sscanf(line, "cpu%d %lld %lld %lld %lld", &cpu, &user, &nice, &system, &idleTime) == 5 && cpu >= 0) {
            if (static_cast<std::size_t>(cpu) >= idle.size())
                idle.resize(static_cast<std::size_t>(cpu) + 1, 0);
            idle[static_cast<std::size_t>(cpu)] = idleTime;
        }
    }
    std::fclose(file);
    return idle;
}

// The two CPUs of the process that were idlest over a short look (the machine may be shared).
Placement choosePlacement()
{
    Placement placement;
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) != 0)
        return placement;
    std::vector<int> cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE && cpu < 64; ++cpu) {
        if (CPU_ISSET(cpu, &set))
            cpus.push_back(cpu);
    }
    if (cpus.size() < 2)
        return placement;
    const std::vector<long long> before = idleTimes();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::vector<long long> after = idleTimes();
    auto idleOf = [&](int cpu) {
        const std::size_t i = static_cast<std::size_t>(cpu);
        return i < before.size() && i < after.size() ? after[i] - before[i] : 0;
    };
    std::stable_sort(cpus.begin(), cpus.end(), [&](int a, int b) { return idleOf(a) > idleOf(b); });
    placement.producer = cpus[0];
    placement.consumer = cpus[1];
    return placement;
}

const Placement& placement()
{
    static const Placement chosen = choosePlacement();
    return chosen;
}

void pinThread(pthread_t thread, int cpu)
{
    if (cpu < 0)
        return;
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    pthread_setaffinity_np(thread, sizeof(set), &set);
}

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

// An active object that only counts its events, its thread on the consumer CPU.
class CountingActive : public OMThread, public OMReactive {
public:
    CountingActive() : OMThread("CountingActive", placement().consumer, 0, 0, 100, true), OMReactive()
    {
        setThread(this, true);
    }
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

// The plain queues' event: a virtual call per event.
class PlainEvent {
public:
    virtual ~PlainEvent() = default;
    virtual void process(BatchCounter& counter) { counter.take(); }
};

// A fixed ring of preallocated events: put fills the next free slot in place, the consumer takes
// one slot per lock and processes it where it lies. put keeps one slot free in front of the head,
// the one the consumer may still be processing.
class RingQueue {
public:
    static const int Capacity = 2 * BatchSize;

    RingQueue() : m_slots(Capacity), m_consumer([this] { run(); })
    {
        pinThread(m_consumer.native_handle(), placement().consumer);
    }
    ~RingQueue()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_notEmpty.notify_one();
        m_consumer.join();
    }
    void put()
    {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_notFull.wait(lock, [this] { return m_count < Capacity - 1; });
            new (&m_slots[static_cast<std::size_t>(m_tail)]) PlainEvent();
            m_tail = (m_tail + 1) % Capacity;
            ++m_count;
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
                m_notEmpty.wait(lock, [this] { return m_count != 0 || m_stop; });
                if (m_count == 0)
                    return;
                event = &m_slots[static_cast<std::size_t>(m_head)];
                m_head = (m_head + 1) % Capacity;
                if (m_count == Capacity - 1)
                    m_notFull.notify_one();
                --m_count;
            }
            event->process(counter);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_notEmpty;
    std::condition_variable m_notFull;
    std::vector<PlainEvent> m_slots;
    int m_head = 0;
    int m_tail = 0;
    int m_count = 0;
    bool m_stop = false;
    std::thread m_consumer;
};

// Heap events in a deque, one taken per lock.
class HeapQueue {
public:
    HeapQueue() : m_consumer([this] { run(); }) { pinThread(m_consumer.native_handle(), placement().consumer); }
    ~HeapQueue()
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

// Events and seconds of every measured batch, per side.
struct Throughput {
    double events = 0;
    double seconds = 0;
    double rate() const { return seconds > 0 ? events / seconds : 0; }
};
Throughput g_framework;
Throughput g_ring;
Throughput g_heap;
// Framework rate over the rate of the plain queue measured next to it, per iteration.
std::vector<double> g_ringRatios;
std::vector<double> g_heapRatios;

// Posts one batch and waits until it has been taken; returns its events per second.
double runBatch(Throughput& total, BatchCounter& counter, const std::function<void()>& post)
{
    counter.expect(BatchSize);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < BatchSize; ++i)
        post();
    counter.wait();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    total.events += BatchSize;
    total.seconds += seconds;
    return BatchSize / seconds;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void BM_ActiveObjectAgainstPlainQueues(benchmark::State& state)
{
    pinThread(pthread_self(), placement().producer);
    auto* active = new CountingActive();
    active->startBehavior();
    RingQueue ring;
    HeapQueue heap;
    int rotation = 0;
    for (auto _ : state) {
        double framework = 0;
        double ringRate = 0;
        double heapRate = 0;
        for (int step = 0; step < 3; ++step) {
            switch ((rotation + step) % 3) {
            case 0:
                framework = runBatch(g_framework, active->counter, [active] { active->send(new BenchEvent()); });
                break;
            case 1:
                ringRate = runBatch(g_ring, ring.counter, [&ring] { ring.put(); });
                break;
            default:
                heapRate = runBatch(g_heap, heap.counter, [&heap] { heap.put(new PlainEvent()); });
                break;
            }
        }
        rotation = (rotation + 1) % 3;
        g_ringRatios.push_back(framework / ringRate);
        g_heapRatios.push_back(framework / heapRate);
    }
    state.SetItemsProcessed(state.iterations() * BatchSize * 3);
    state.counters["framework/ring"] = median(g_ringRatios);
    state.counters["framework/heap"] = median(g_heapRatios);
    active->destroy();
}

BENCHMARK(BM_ActiveObjectAgainstPlainQueues)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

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
    if (g_framework.rate() > 0 && g_ring.rate() > 0 && g_heap.rate() > 0) {
        std::printf("CPUs: producer %d, consumer %d (-1: not pinned)\n", placement().producer, placement().consumer);
        std::printf("active object queue: %.0f events/s; no-allocation ring queue: %.0f events/s; heap-event deque "
                    "queue: %.0f events/s\n",
                    g_framework.rate(), g_ring.rate(), g_heap.rate());
        std::printf("ratio (framework / no-allocation ring baseline): %.2f over the run, %.2f median of %zu "
                    "interleaved iterations\n",
                    g_framework.rate() / g_ring.rate(), median(g_ringRatios), g_ringRatios.size());
        std::printf("ratio (framework / heap-event deque baseline): %.2f over the run, %.2f median\n",
                    g_framework.rate() / g_heap.rate(), median(g_heapRatios));
    }
    return 0;
}
