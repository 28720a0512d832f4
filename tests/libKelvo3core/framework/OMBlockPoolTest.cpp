#include "FrameworkTestSupport.h"

#include "framework/OMBlockPool.h"

#include <cstring>
#include <memory>
#include <random>
#include <thread>

using namespace fwtest;

namespace {

// An event with a payload of its own size, filled with a pattern of its serial: a block handed out
// twice, or written after it was freed, shows as a broken pattern.
class PatternEventBase : public OMEvent {
public:
    PatternEventBase() : OMEvent(7) {}
    virtual bool intact() const = 0;
};

template <std::size_t N>
class PatternEvent : public PatternEventBase {
public:
    explicit PatternEvent(uint32_t serial) : m_serial(serial) { std::memset(m_payload, pattern(), N); }
    bool intact() const override
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (m_payload[i] != pattern())
                return false;
        }
        return true;
    }

private:
    unsigned char pattern() const { return static_cast<unsigned char>(m_serial * 31u + N); }
    uint32_t m_serial;
    unsigned char m_payload[N];
};

// Sizes across the size classes, the largest beyond the pooled range.
PatternEventBase* makeEvent(int kind, uint32_t serial)
{
    switch (kind % 7) {
    case 0:
        return new PatternEvent<1>(serial);
    case 1:
        return new PatternEvent<9>(serial);
    case 2:
        return new PatternEvent<40>(serial);
    case 3:
        return new PatternEvent<100>(serial);
    case 4:
        return new PatternEvent<250>(serial);
    case 5:
        return new PatternEvent<460>(serial);
    default:
        return new PatternEvent<700>(serial);
    }
}

TEST(OMBlockPool, FreedBlockServesTheNextEventOfItsSizeClass)
{
    auto* first = new PatternEvent<40>(1);
    void* block = first;
    first->destroy();
    // Same size class (the classes are 16 bytes wide), same block.
    auto* second = new PatternEvent<44>(2);
    EXPECT_EQ(static_cast<void*>(second), block);
    auto* bigger = new PatternEvent<200>(3);
    EXPECT_NE(static_cast<void*>(bigger), block);
    EXPECT_TRUE(second->intact());
    EXPECT_TRUE(bigger->intact());
    delete second;
    delete bigger;
}

// Events are made on one thread and freed on another (as a sender and a loop do), in every size;
// once both threads have ended, every block is back in the shared lists.
TEST(OMBlockPool, EventsMadeOnOneThreadAndFreedOnAnotherAllComeBack)
{
    OMBlockPool::flushThreadCache();
    const int64_t before = OMBlockPool::countBlocksOut();
    const int count = 7 * 2000;
    std::vector<PatternEventBase*> events(count);
    std::thread maker([&] {
        for (int i = 0; i < count; ++i)
            events[static_cast<std::size_t>(i)] = makeEvent(i, static_cast<uint32_t>(i));
    });
    maker.join();
    EXPECT_GT(OMBlockPool::countBlocksOut(), before);
    int broken = 0;
    std::thread freer([&] {
        for (PatternEventBase* event : events) {
            if (!event->intact())
                ++broken;
            event->destroy();
        }
    });
    freer.join();
    EXPECT_EQ(broken, 0);
    EXPECT_EQ(OMBlockPool::countBlocksOut(), before);
}

// Four threads make events of random sizes, hand half of them to each other and free them: no block
// is ever handed out twice, and all of them come back when the threads end.
TEST(OMBlockPool, ThreadsTradingEventsNeverShareABlock)
{
    OMBlockPool::flushThreadCache();
    const int64_t before = OMBlockPool::countBlocksOut();
    const int threads = 4;
    const int perThread = 40000;
    std::mutex exchangeMutex;
    std::vector<PatternEventBase*> exchange;
    std::atomic<int> broken{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            std::mt19937 random(static_cast<uint32_t>(t + 1));
            std::vector<PatternEventBase*> own;
            for (int i = 0; i < perThread; ++i) {
                PatternEventBase* event = makeEvent(static_cast<int>(random() % 7), random());
                if (i % 2 == 0) {
                    std::lock_guard<std::mutex> lock(exchangeMutex);
                    exchange.push_back(event);
                } else {
                    own.push_back(event);
                }
                PatternEventBase* other = nullptr;
                if (i % 3 == 0) {
                    std::lock_guard<std::mutex> lock(exchangeMutex);
                    if (!exchange.empty()) {
                        other = exchange.back();
                        exchange.pop_back();
                    }
                }
                for (PatternEventBase* freed : {other, own.size() > 50 ? own.front() : nullptr}) {
                    if (freed == nullptr)
                        continue;
                    if (!freed->intact())
                        ++broken;
                    delete freed;
                }
                if (own.size() > 50)
                    own.erase(own.begin());
            }
            for (PatternEventBase* event : own) {
                if (!event->intact())
                    ++broken;
                delete event;
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    for (PatternEventBase* event : exchange) {
        if (!event->intact())
            ++broken;
        delete event;
    }
    OMBlockPool::flushThreadCache();
    EXPECT_EQ(broken.load(), 0);
    EXPECT_EQ(OMBlockPool::countBlocksOut(), before);
}

} // namespace
